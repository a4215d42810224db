/*
 * Steps to the last picture due and drops those it passes, though each still counts in the frame
 * number.
 */
#include "media/due_pictures.h"

namespace engine {

void DuePictures::ShowAt(double seconds) {
  while (!waiting_.empty() && (!shown_ || waiting_.front().seconds <= seconds)) {
    shown_ = std::move(waiting_.front().bitmap);
    waiting_.pop_front();
    ++frameNumber_;
  }
}

}  // namespace engine
