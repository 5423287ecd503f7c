/*
 * Names the integer codes 1 to 16 as compile-time constants, so they compare with an int column
 * without a cast. No kind uses 0, which leaves it distinct from all of them.
 */
#pragma once

namespace Veltric {

// Bookworm-perk kinds, the type column of the perk table.
struct ShuChongType {
  static constexpr int RQSH = 1;
  static constexpr int SXED = 2;
  static constexpr int BLTY = 3;
  static constexpr int WLTY = 4;
  static constexpr int XHWY = 5;
  static constexpr int DLSZ = 6;
  static constexpr int SJGL = 7;
  static constexpr int SCZJ = 8;
  static constexpr int KCCZ = 9;
  static constexpr int LTYP = 10;
  static constexpr int ZZBJ = 11;
  static constexpr int HRRM = 12;
  static constexpr int KRXH = 13;
  static constexpr int XSZM = 14;
  static constexpr int GMBW = 15;
  static constexpr int XFWC = 16;
};

}  // namespace Veltric
