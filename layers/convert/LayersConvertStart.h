#pragma once

// STORED FORMAT: the class ids below are written into every conversion file ("*.CNV", "*.trl").
// A change needs a round-trip test.
//
// The start of the conversion rule sets: their class registrations (the class registry's step)
// and the code-pair service of the transformer frames (the services' step).

#include "core/model/TK_Kolvex.h"

#include <QtCore/QList>

class TKStartupSteps;

constexpr quint16 DictSimpleEntryClassID = 247;
constexpr quint16 DictSimpleEntrysClassID = 248;
constexpr quint16 DictCodeTransformItemClassID = 564;
constexpr quint16 DictCodeTransformItemsClassID = 565;
constexpr quint16 DictCodeTransformDictionaryClassID = 566;
constexpr quint16 DictCodeTransformDictionariesClassID = 567;
constexpr quint16 DictCodeTransformerClassID = 568;
constexpr quint16 SvzCodeTransformItemClassID = 824;
constexpr quint16 SvzCodeTransformItemsClassID = 825;
constexpr quint16 SvzCodeTransformDictionaryClassID = 826;
constexpr quint16 SvzCodeTransformDictionariesClassID = 827;
constexpr quint16 SvzCodeTransformerClassID = 828;
constexpr quint16 ObjectConvertOptionsClassID = 829;
constexpr quint16 ObjectConversionClassID = 830;
constexpr quint16 ObjectConversionsClassID = 831;
constexpr quint16 ObjectConvertConfigClassID = 832;
constexpr quint16 DictCodeTransformersClassID = 841;

// The persistent model classes of the conversion rule sets, in the order of their ids.
const QList<TK_KolvexClass>& LayersConvertModelClasses();
// Registers them under their stored ids in the class registry.
void RegisterLayersConvertClasses();

// The collection-editor options every collection of the rule sets shares: all buttons, change
// code 0, hint 3256 "Double-click on an entry to edit properties", no minimum count.
void SetConvertCollectionOptions(TCollectionOptions& options, TK_KolvexClass itemClass);

// Installs the code-pair service of the transformer frames (IKolvexCodeTransformPairs of
// dictionaries/CodeTransformerServices.h) over these classes; the previous one is replaced.
void InstallLayersConvertServices();
// Removes it again (the default, which knows no code pairs, afterwards); another service that
// was installed meanwhile stays.
void RemoveLayersConvertServices();
// The library's start-up steps: its classes and the code-pair service.
void RegisterLayersConvertStartupSteps(TKStartupSteps& Steps);
