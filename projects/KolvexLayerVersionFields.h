#pragma once

// The fields of layer-description versions that the layer families of the project object
// share: title records (table type 18, "S3SCHTIT" for SEP3 objects) and the records of the
// temporary version tables "SV_V" + number (table type 19).

#include <QtCore/QString>

namespace KolvexLayerVersionFields {

// Title and version records: the version number.
inline constexpr qint32 VersionField = 2;
// Title records of the named headers "BOBISTYP" and "BKBISTYP": the version name.
inline constexpr qint32 TitleNameField = 3;
// Title records: the rating of a version.
inline constexpr qint32 TitleRatingField = 6;
// "S3SCHTIT": the interpretation group ("ERST" for the first version) and two state values.
inline constexpr qint32 TitleGroupField = 11;
inline constexpr qint32 TitleStateField = 12;
inline constexpr qint32 TitleKindField = 13;
// Version records: the interpretation group and an interpretation class.
inline constexpr qint32 RecordGroupField = 18;
inline constexpr qint32 RecordClassField = 19;

inline QString Prefix() { return QStringLiteral("SV_V"); }
inline QString FirstGroup() { return QStringLiteral("ERST"); }
inline QString SEP3TitleTable() { return QStringLiteral("S3SCHTIT"); }

} // namespace KolvexLayerVersionFields
