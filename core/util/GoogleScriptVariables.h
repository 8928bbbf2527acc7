#pragma once

// The constants of the web-map page that its configuration stores as bytes: the marker anchor
// positions and the map types.

#include <QtCore/QtGlobal>

#include <span>

// A constant of the web-map page: the stored value, the caption's message, the image of the
// property image list (-1 for none) and the name the page script receives for the value.
struct TGoogleScriptVariable {
    quint8 Value;
    quint16 Caption;
    qint32 Image;
    const char* ScriptName;
};

// The marker anchor positions (property 4 of the configuration) and the map types (property 5).
std::span<const TGoogleScriptVariable> GoogleMarkerAnchorPositions();
std::span<const TGoogleScriptVariable> GoogleMapTypes();
// The script name of the stored value in the table; none when no entry has the value.
const char* GoogleScriptNameOf(std::span<const TGoogleScriptVariable> Table, quint8 Value);
