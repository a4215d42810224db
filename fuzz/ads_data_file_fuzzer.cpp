// The ads data file reader on any bytes, and the string record framing on any text.
#include <string>

#include "fuzz_check.h"
#include "game/ads/ads_data_file.h"
#include "game/ads/binary_string_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace brimlo;
  const std::string_view bytes = fuzz::AsText(data, size);

  // Framing takes arbitrary bytes, so this round trip is tested even on input that the file reader
  // refuses.
  const DecodedStringRecord framed = DecodeBinaryStringRecord(EncodeBinaryStringRecord(bytes), size);
  if (!framed.text || *framed.text != bytes) fuzz::Fail("a framed text does not read back: " + framed.error);

  const AdsDataFileRead read = ParseAdsDataFile(bytes);
  if (!read.collection) {
    // Refusing the input is a valid outcome, but only with a reason.
    if (read.error.empty()) fuzz::Fail("a refused file gives no reason");
    return 0;
  }
  const std::string written = FormatAdsDataFile(*read.collection);
  const AdsDataFileRead again = ParseAdsDataFile(written);
  if (!again.collection) fuzz::Fail("a written ads data file does not read back: " + again.error);
  // The written texts are compared, not the input, because an accepted file may be laid out
  // differently from what the formatter produces.
  if (FormatAdsDataFile(*again.collection) != written)
    fuzz::Fail("a written ads data file reads back as another");
  return 0;
}
