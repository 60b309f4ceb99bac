/*
 * Returns the library folder set at build time, or else empty.
 */
#include "platform/SharedModule.h"

namespace qbx {

std::string InstalledLibraryFolder() {
#ifdef QBX_INSTALLED_LIBRARY_FOLDER
  return QBX_INSTALLED_LIBRARY_FOLDER;
#else
  return std::string();
#endif
}

}  // namespace qbx
