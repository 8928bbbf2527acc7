#pragma once

// STORED FORMAT: the class ids below are written into every dictionary file and the dictionary
// registration. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QList>

// The stored class ids of the dictionary model classes.
constexpr quint16 DictionaryTreeNodeClassID = 586;
constexpr quint16 DictionaryTreeNodesClassID = 587;
constexpr quint16 DictionaryTreeClassID = 588;
constexpr quint16 DictionaryCodeClassID = 736;
constexpr quint16 DictionaryCodesClassID = 737;
constexpr quint16 DictionaryCodeDefClassID = 738;
constexpr quint16 DictionaryCodeDefsClassID = 739;
constexpr quint16 DictionaryDescriptionClassID = 879;
constexpr quint16 DictionaryCodeSignClassID = 888;
constexpr quint16 DictionaryCodeGrammarClassID = 918;
constexpr quint16 DictionaryCodeGraphicClassID = 919;
constexpr quint16 DictionaryParamDefClassID = 920;
constexpr quint16 DictionaryParamDefsClassID = 921;
constexpr quint16 DictionaryParamClassID = 922;
constexpr quint16 DictionaryParamsClassID = 923;
constexpr quint16 DictionaryCodeTypesClassID = 924;
constexpr quint16 DictionaryTypeParamClassID = 925;
constexpr quint16 DictionaryTypeParamsClassID = 926;
constexpr quint16 DictionaryRegistrationItemClassID = 928;
constexpr quint16 DictionaryRegistrationItemsClassID = 929;
constexpr quint16 DictionaryRegistrationClassID = 930;

// The persistent model classes of the dictionaries, in the order of their ids.
const QList<TK_KolvexClass>& DictionaryModelClasses();
// Registers them under their stored ids in the class registry. Part of the start, after the
// object model's start and before any dictionary is read.
void RegisterDictionaryClasses();

class TKStartupSteps;
// The library's start-up steps: its classes.
void RegisterDictionaryStartupSteps(TKStartupSteps& Steps);
