/*
 * Registers a copy of the default VFS under its own name, whose open() lets the base open the file
 * and then points it at an altered copy of its method table.
 */
#include "support/sqlite_file_methods.h"

namespace testing_support {

// base_ is declared before vfs_, which copies from it.
SqliteFileMethods::SqliteFileMethods(const char* name, Replace replace, Registered registered)
    : base_(sqlite3_vfs_find(nullptr)), vfs_{*base_, this}, replace_(replace), registered_(registered) {
  vfs_.vfs.zName = name;
  vfs_.vfs.xOpen = open;
  sqlite3_vfs_register(&vfs_.vfs, registered == Registered::kAsDefault ? 1 : 0);
}

SqliteFileMethods::~SqliteFileMethods() {
  sqlite3_vfs_unregister(&vfs_.vfs);
  if (registered_ == Registered::kAsDefault) sqlite3_vfs_register(base_, 1);
}

const sqlite3_io_methods& SqliteFileMethods::base(const sqlite3_file* file) {
  return *reinterpret_cast<const Methods*>(file->pMethods)->base;
}

// The file stays the base's own; only its table of methods is swapped.
int SqliteFileMethods::open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags,
                            int* outFlags) {
  SqliteFileMethods& self = *reinterpret_cast<Vfs*>(vfs)->owner;
  const int result = self.base_->xOpen(self.base_, name, file, flags, outFlags);
  if (result != SQLITE_OK || file->pMethods == nullptr) return result;
  // A table seen before keeps its copy, so replace_ runs once for each; map nodes never move, so
  // files already open keep valid pointers.
  auto [entry, added] = self.methods_.try_emplace(file->pMethods, Methods{*file->pMethods, file->pMethods});
  if (added) self.replace_(entry->second.methods);
  file->pMethods = &entry->second.methods;
  return result;
}

}  // namespace testing_support
