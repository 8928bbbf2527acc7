"""Reads a project file of the desktop GIS with lxml and opens its data sources with GDAL.

Output (JSON): {"encoding": the declared encoding,
                "tree": the root element as {"tag", "attrs": [[name, value], ...] in document
                        order, "text": the element's own text, "children": [...]},
                "sources": [{"path", "kind": "vector" | "raster" | "none", "features",
                             "geometry", "width", "height", "bands"}, ...] for every
                           "datasource" text that names no web address,
                "srs": {code: name} of every "srid" the file names, from GDAL's catalogue}.
"""
import json
import sys

from lxml import etree
from osgeo import gdal, ogr, osr

gdal.UseExceptions()


def element(node):
    return {
        "tag": node.tag,
        "attrs": [[name, value] for name, value in node.attrib.items()],
        "text": node.text or "",
        "children": [element(child) for child in node if isinstance(child.tag, str)],
    }


def open_source(path):
    entry = {"path": path, "kind": "none"}
    try:
        vector = gdal.OpenEx(path, gdal.OF_VECTOR | gdal.OF_READONLY)
    except RuntimeError:
        vector = None
    if vector is not None and vector.GetLayerCount() > 0:
        layer = vector.GetLayer(0)
        entry.update(kind="vector", features=layer.GetFeatureCount(),
                     geometry=ogr.GeometryTypeToName(layer.GetGeomType()))
        return entry
    try:
        raster = gdal.OpenEx(path, gdal.OF_RASTER | gdal.OF_READONLY)
    except RuntimeError:
        raster = None
    if raster is not None:
        entry.update(kind="raster", width=raster.RasterXSize, height=raster.RasterYSize, bands=raster.RasterCount)
    return entry


def srs_name(code):
    reference = osr.SpatialReference()
    try:
        reference.ImportFromEPSG(code)
    except RuntimeError:
        return ""
    return reference.GetName() or ""


def main():
    parser = etree.XMLParser(resolve_entities=False, no_network=True)
    document = etree.parse(sys.argv[1], parser)
    root = document.getroot()
    sources = [open_source(node.text or "") for node in root.iter("datasource") if "://" not in (node.text or "")]
    codes = sorted({int(node.text) for node in root.iter("srid") if (node.text or "").strip().isdigit()})
    json.dump({"encoding": document.docinfo.encoding, "tree": element(root), "sources": sources,
               "srs": {str(code): srs_name(code) for code in codes if code > 0}}, sys.stdout)


if __name__ == "__main__":
    main()
