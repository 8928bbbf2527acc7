#pragma once

// STORED FORMAT: class ids of the class-id table (config/data/ClassIDs.tsv), written into every
// class stream. A change needs a round-trip test.

#include <QtCore/QtGlobal>

// The conditions of a layer query.
constexpr quint16 SVQSearchDefClassID = 747;
constexpr quint16 SVQClauselClassID = 748;
constexpr quint16 SVQClauselTreePosClassID = 753;
constexpr quint16 SVQClauselTransitionClassID = 754;
constexpr quint16 SVQClauselAttributesClassID = 755;
constexpr quint16 SVQClauselsClassID = 756;
