#pragma once

#include <QtCore/QtGlobal>

// The validation kinds of a field or mask entry, stored as a byte in masks of both versions.
enum TVAL_VType : quint8 {
    VNoV,
    VPxPV,
    VRangeV,
    VStrLV,
    VRealV,
    VDictV,
    VDictComboV,
    VMemoV,
    VPxDate,
    VPxDateTime,
    VPxTime,
    VLinkV,
    VUserBtn,
};
