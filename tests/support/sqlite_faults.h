#pragma once

#include <string>

namespace testing_support {

// Makes the SQLite that the game calls answer as an older or a failing one would, while it lives. The faults
// are written as in SCARECROW_SQLITE_FAULTS, entries separated by ";":
//   refuse=TEXT   no statement that holds TEXT can be prepared, as by an SQLite that lacks what TEXT names;
//                 SQLite's own message says so, as it would of a word it does not know
//   version=N     sqlite3_libversion_number() gives N
//   write=CODE    every write to a file of a database opened meanwhile fails with SQLite's result CODE
//   read=CODE     every read likewise
//   room=BYTES    a write that would take such a file past BYTES fails as on a full disk, with SQLITE_FULL
//   wait=MS       no wait for another connection's lock lasts longer than MS milliseconds
//   swap=pipe     just before a database is opened only to be read, by its path, a named pipe takes the place
//                 of its file, as if the file had changed after the game looked at it
// The same faults are a library of their own, libsqlite_faults.so, to preload into the game by hand.
class SqliteFaults {
 public:
  explicit SqliteFaults(const std::string& faults);
  ~SqliteFaults();

  SqliteFaults(const SqliteFaults&) = delete;
  SqliteFaults& operator=(const SqliteFaults&) = delete;
};

}  // namespace testing_support
