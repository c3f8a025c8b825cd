#pragma once

#include <sqlite3.h>

#include <map>

namespace testing_support {

// A file system over the one that is the default when it is made. Its files are the base's own, but each
// answers through a copy of the base's table of methods in which `replace` has set some entries; a
// replacement reaches the method it stands in for through base(). Its files must be closed before it goes.
class SqliteFileMethods {
 public:
  using Replace = void (*)(sqlite3_io_methods& methods);
  enum class Registered { kBeside, kAsDefault };

  SqliteFileMethods(const char* name, Replace replace, Registered registered);
  // A default made so gives the place back to the base.
  ~SqliteFileMethods();

  SqliteFileMethods(const SqliteFileMethods&) = delete;
  SqliteFileMethods& operator=(const SqliteFileMethods&) = delete;

  const char* name() const { return vfs_.vfs.zName; }

  // The base's methods of a file opened here: in a replacement, those it stands in front of.
  static const sqlite3_io_methods& base(const sqlite3_file* file);

 private:
  // What SQLite hands back is the first member of each, which leads to the rest.
  struct Vfs {
    sqlite3_vfs vfs;
    SqliteFileMethods* owner;
  };
  struct Methods {
    sqlite3_io_methods methods;
    const sqlite3_io_methods* base;
  };

  static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags);

  sqlite3_vfs* base_;
  Vfs vfs_;
  Replace replace_;
  Registered registered_;
  std::map<const sqlite3_io_methods*, Methods> methods_;  // By the base's table, one for each it hands out.
};

}  // namespace testing_support
