/*
 * Walks the folder table once at Start and hands each entry to the pool's preload, which
 * PreloadResource also opens to other callers.
 */
#include "game/tools/instantite_spaw_templates.h"

#include "game/tools/smart_pool.h"

namespace Torvik::Tools {

void InstantiteSpawTemplates::PreloadResource(std::string_view folder, int count) {
  SmartPool::Instance(GetRuntime()).PreloadResource(folder, count);
}

void InstantiteSpawTemplates::Start() {
  for (const Folder& entry : TEMPLATE_FOLDERS) PreloadResource(entry.folder, entry.count);
}

}  // namespace Torvik::Tools
