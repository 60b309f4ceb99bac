// The point tables the contest records point to, for the contests whose points per QSO differ
// by band or mode. Band order 1.9 3.5 7 10 14 18 21 24 28 50 144 430 1200 MHz, 2.4 5.6 10 24
// 47 75 77 135 248 GHz, 136 kHz.
#pragma once

#include "contest/rules/ContestSetupSpec.h"

namespace qbx {

extern const PointTables kPointsZero;
extern const PointTables kPoints6mAndDown;
extern const PointTables kPointsAllAsianDx;
extern const PointTables kPoints3Everywhere;
extern const PointTables kPointsJapanIntlDx;
extern const PointTables kPointsJapanIntlDxOverseas;
extern const PointTables kPointsPhone2Other4;
extern const PointTables kPointsPhone1Other2;
extern const PointTables kPointsPhone1Other3;
extern const PointTables kPointsShizuoka;
extern const PointTables kPointsTokaiMarathon;
extern const PointTables kPointsNiigata2400;
extern const PointTables kPointsGigahertz;
extern const PointTables kPointsOceaniaDx;
extern const PointTables kPointsScandinavian;
extern const PointTables kPointsCqWwVhf;
extern const PointTables kPoints2Everywhere;

}  // namespace qbx
