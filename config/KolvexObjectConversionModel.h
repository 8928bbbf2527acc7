#pragma once

#include <QtCore/QtGlobal>

// The layer-description conversions that the configuration's frames edit. The layer-description
// subsystem owns the model classes and registers them under the names TKClass_ObjectConversions
// (the collection), TKClass_ObjectConversion (one conversion) and TKClass_ObjectConvertOptions
// (its options); the frames reach them only through these stored properties, so they edit
// whichever classes carry those names.

// TKClass_ObjectConversion.
struct KolvexObjectConversionProps {
    static constexpr quint8 Name = 1;          // string
    static constexpr quint8 ObjectTypes = 2;   // string: the object types, one per line
};

// TKClass_ObjectConvertOptions: four Boolean properties.
struct KolvexObjectConvertOptionsProps {
    static constexpr quint8 AllowIncompleteConversion = 1;
    static constexpr quint8 CorrectMainRock = 2;
    static constexpr quint8 ExtractForeignEntries = 3;
    static constexpr quint8 SplitOffSubLayers = 4;
};
