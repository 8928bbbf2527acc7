#pragma once

// STORED FORMAT: the enumerations of layer queries are stored as byte properties holding their
// ordinals. A change needs a round-trip test.
//
// The code-position kinds of conditions (TSVQ_CodePosTree, TSVQ_CodePosMain, TSVQ_CodePosAttr,
// TSVQ_CodePosOnlyExcl) and the layer-search and ground-water kinds keep the ordinals of the
// previous version's layer queries, whose reader declares them; both versions share them.

#include "core/legacy/KL3_LayerQueries.h"
