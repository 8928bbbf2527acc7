#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

// Gauss-Krüger coordinates (easting "Rechtswert", northing "Hochwert") in 3-degree zones:
// conversion to and from geographic latitude and longitude by the classical transverse
// Mercator series, zone changes, the numbers of the 1:25,000 map sheets (TK25), and the
// transformation of Krassowsky-based coordinates into Bessel-based ones.
//
// Angles are degrees. Easting = zone number x 1,000,000 + 500,000 + the distance from the
// central meridian; northing = the distance from the equator along the projection. Inputs
// come easting first, then northing (TransformCoordinatesExt keeps northing first); results
// come back as small values.

struct TGKCoordinates {
    double Easting = 0;
    double Northing = 0;
};

struct TGeographicCoordinates {
    double Latitude = 0;
    double Longitude = 0;
};

// The ellipsoid of GK_FromGeographic, GK_ToGeographic and GK_ChangeZone: semi-major axis in
// metres and flattening. Process-wide; Bessel 1841 until another one is selected.
struct TGKEllipsoid {
    long double A = 0;
    long double F = 0;
};
const TGKEllipsoid& GK_Ellipsoid();
// Kind 1 selects Bessel 1841 (a = 6377397.155 m, 1/f = 299.1528129), kind 2 Krassowsky 1940
// (a = 6378245 m, 1/f = 298.3); any other kind changes nothing.
void GK_SelectEllipsoid(qint32 Kind);

// Projects a geographic point. CentralMeridian 1000 chooses the meridian of the 3-degree zone
// from the longitude; any other value is the meridian itself, and its zone number (rounded,
// halves to even) gives the false easting.
TGKCoordinates GK_FromGeographic(double Latitude, double Longitude, double CentralMeridian);
// The geographic point of a Gauss-Krüger point; the zone is trunc(Easting / 1,000,000), the
// longitude lies in 0 ... 360.
TGeographicCoordinates GK_ToGeographic(double Easting, double Northing);
// The point projected with the target meridian; a point already in the zone of that meridian
// comes back unchanged.
TGKCoordinates GK_ChangeZone(double Easting, double Northing, double TargetMeridian);

// The TK25 sheet number of a point, on the Bessel ellipsoid (which this selects): the first two
// digits count the 6-minute rows from the north, the last two the 10-minute columns from the
// west.
qint32 TK25SheetNumber(double Easting, double Northing);
// The sheet number as text of at least four digits.
QString TK25SheetText(double Easting, double Northing);
// As TK25SheetText, but "" outside easting 2,385,930 ... 5,614,070 and northing
// 5,207,809 ... 6,208,935 (bounds included).
QString GK_TK25SheetText(double Easting, double Northing);

// Transforms Krassowsky-based Gauss-Krüger coordinates (zone width 3 or 6 degrees) into
// Bessel-based ones (zone width 3 or 6); Reverse transforms the other way. Zone widths other
// than 6 count as 3.
TGKCoordinates TransformCoordinatesExt(bool Reverse, qint32 SourceZoneWidth, qint32 TargetZoneWidth, double Northing,
                                       double Easting);
