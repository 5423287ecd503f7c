/*
 * Names the zero-based columns of tables whose rows are used cell by cell instead of being read
 * into a record. Each struct describes one table and numbers its columns from 0 without gaps, so a
 * column inserted in a table shifts every constant after it.
 */
#pragma once

namespace Veltric {

// Column numbers of the tables read as raw rows.
struct IdxTableCollageList {
  static constexpr int id = 0;
  static constexpr int name = 1;
  static constexpr int diffculty = 2;
};

struct IdxTableGamelimit {
  static constexpr int ID = 0;
  static constexpr int limit_type = 1;
  static constexpr int limit_condit = 2;
};

struct IdxTableTalk {
  static constexpr int ID = 0;
  static constexpr int Contnet = 1;
  static constexpr int IsTip = 2;
};

struct IdxTableTask {
  static constexpr int ID = 0;
  static constexpr int Plot = 1;
  static constexpr int activeConds = 2;
  static constexpr int completeValue = 3;
  static constexpr int Possiblity = 4;
  static constexpr int Weight = 5;
  static constexpr int isRepeat = 6;
  static constexpr int targeted = 7;
};

struct IdxTableTasklimit {
  static constexpr int ID = 0;
  // Column 1 here but column 2 in IdxTableGamelimit, which has limit_type in between, so the two
  // structs are not interchangeable.
  static constexpr int limit_condit = 1;
};

struct IdxTablePlayerStaues {
  static constexpr int id = 0;
  static constexpr int variable = 1;
  static constexpr int info = 2;
  static constexpr int number = 3;
  static constexpr int numberMax = 4;
};

struct IdxTableSetting {
  static constexpr int ID = 0;
  static constexpr int name = 1;
  static constexpr int info = 2;
  static constexpr int value = 3;
};

}  // namespace Veltric
