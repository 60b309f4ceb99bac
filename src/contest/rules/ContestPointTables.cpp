/*
 * Defines the constant point tables, each with one row for phone modes and one for all other
 * modes, in that order. A row has 23 values indexed by band code, from 1.9 MHz at 0 to 136 kHz at
 * 22, so the last number belongs to the lowest frequency. Rows with one value throughout come from
 * Fill and the others are written out. A row written too short would still compile and give 0
 * points on its last bands.
 */
#include "contest/rules/ContestPointTables.h"

namespace qbx {

namespace {

// Returns the same value for each band code; Fill(3) is a row of 23 threes.
constexpr PointValues Fill(int v) {
  PointValues p{};
  for (int& x : p) x = v;
  return p;
}

}  // namespace

// Zero points for each QSO has to be spelled out as a table, because a null table pointer in
// ContestSetupSpec means one point everywhere.
const PointTables kPointsZero{Fill(0), Fill(0)};
// The 2 applies from 2.4 GHz (code 13) to 248 GHz (code 21); the bands up to 1200 MHz and 136 kHz
// give 1.
const PointTables kPoints6mAndDown{
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1}};
// Phone gives 3 on 1.9 MHz and 136 kHz, 2 on 3.5 and 28 MHz and 1 elsewhere. Each value in the
// second row is three times the one above it, for example 6 against 2 on 28 MHz, so a change to
// one row usually needs the other changed too.
const PointTables kPointsAllAsianDx{
    {3, 2, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3},
    {9, 6, 3, 3, 3, 3, 3, 3, 6, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 9}};
const PointTables kPoints3Everywhere{Fill(3), Fill(3)};
// Both modes give 4 on 1.9 MHz and 136 kHz, 2 on 3.5 and 28 MHz, and 1 on the rest.
const PointTables kPointsJapanIntlDx{
    {4, 2, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4},
    {4, 2, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4}};
// Differs from the table above only from 50 MHz to 248 GHz (codes 9 to 21), where it gives 2
// instead of 1.
const PointTables kPointsJapanIntlDxOverseas{
    {4, 2, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4},
    {4, 2, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4}};
// The phone row comes first. Both arguments have the same type, so swapping them would compile and
// exchange the points of the two modes.
const PointTables kPointsPhone2Other4{Fill(2), Fill(4)};
const PointTables kPointsPhone1Other2{Fill(1), Fill(2)};
const PointTables kPointsPhone1Other3{Fill(1), Fill(3)};
// Rises with frequency: 3 on 1200 MHz, 5 on 2.4 GHz, 10 on 5.6 GHz and 20 from 10 to 248 GHz. 136
// kHz, last in the row, falls back to 1.
const PointTables kPointsShizuoka{
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 5, 10, 20, 20, 20, 20, 20, 20, 20, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 5, 10, 20, 20, 20, 20, 20, 20, 20, 1}};
// The same as the table before it except on 1200 MHz, which gives 2 instead of 3.
const PointTables kPointsTokaiMarathon{
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 5, 10, 20, 20, 20, 20, 20, 20, 20, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 5, 10, 20, 20, 20, 20, 20, 20, 20, 1}};
// 2 on 2.4 GHz, 5 from 5.6 to 248 GHz, and 1 on the other bands.
const PointTables kPointsNiigata2400{
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 5, 5, 5, 5, 5, 5, 5, 5, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 5, 5, 5, 5, 5, 5, 5, 5, 1}};
// Equal to the previous table up to 10 GHz; from 24 GHz (code 16) on it returns to 1, so 5 points
// are given on 5.6 and 10 GHz alone.
const PointTables kPointsGigahertz{
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 5, 5, 1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 5, 5, 1, 1, 1, 1, 1, 1, 1}};
// The values do not simply fall with frequency: 20 on 1.9 MHz, 10 on 3.5, 5 on 7 and 10, 1 on 14,
// 2 on 18 and 21, 3 on 24 and 28, then 1 up to 248 GHz and 20 again on 136 kHz.
const PointTables kPointsOceaniaDx{
    {20, 10, 5, 5, 1, 2, 2, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 20},
    {20, 10, 5, 5, 1, 2, 2, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 20}};
// 3 on 1.9, 3.5 and 7 MHz and on 136 kHz, 1 on the others.
const PointTables kPointsScandinavian{
    {3, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3},
    {3, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3}};
// The step from 1 to 2 lies between 50 MHz (code 9) and 144 MHz (code 10); 136 kHz stays at 1.
const PointTables kPointsCqWwVhf{
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1}};
const PointTables kPoints2Everywhere{Fill(2), Fill(2)};

}  // namespace qbx
