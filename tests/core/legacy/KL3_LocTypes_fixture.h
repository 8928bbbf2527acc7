#pragma once

// Generators of the object-type, mask-registration, mask and object-data fixtures, shared with
// the table-layer tests.

#include "tests/core/legacy/KL3_Old_fixture.h"

// Object-type definitions ("Kolvex20-LTPDEF" 1.0): one object type (Cyrillic name, two tables,
// one variable) and three table structures: K1STAMM (kind 1, not main), K1MAIN (kind 1, main,
// language 22, suffix RUS) and K2SCHI (kind 2).
QByteArray LTPFile();
// The same definitions as the obj inside another stream (without the leading id).
void WriteLTP(TOldBytes& b);
// Object data ("Kolvex20-LOCOBJ" 0.1) of object 42 of project PRJ01, imperial units, with the
// definitions above embedded (withDefinitions) or none.
QByteArray LocObjFile(bool withDefinitions);
// Input-mask registration ("Kolvex20-MSKREG" 1.0).
QByteArray MaskRegFile();
// An input mask of version hi.0 with one page of five entries.
QByteArray MaskFile(int hi);
