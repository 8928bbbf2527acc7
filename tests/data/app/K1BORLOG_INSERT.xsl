<?xml version="1.0" encoding="UTF-8"?>
<!-- The import style sheet of the road's borehole template: the exported borehole becomes the
     insert data of a database object of the type K1BORLOG, its general data record with the
     record id, the long name and the short name at their field positions (LOCID 0, RECID 1,
     LONGNAME 2, SHORTNAME 3), and the ground description of "K1GROUND" (standard 1) as the
     table's class data with a main layer per exported layer: its bottom, its text (kept as the
     user's description, the ground types do not go out) and its ground unit. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="xml" encoding="UTF-8"/>
  <xsl:template match="/Borehole">
    <KolvexClass Version="1.0">
      <DatabaseObject>
        <KolvexObjectParams ID="1" P01ST="" P02WL="0" P03ST="" P04BY="0"/>
        <ObjectTypeDefinitions ID="2">
          <ObjectTypes ID="1">
            <ObjectType P01ST="K1BORLOG" P02ST="Borehole" P03WL="0"/>
          </ObjectTypes>
        </ObjectTypeDefinitions>
        <MeasurementDescription ID="3"/>
        <Tables ID="4">
          <Table>
            <TableStructure ID="1">
              <TableDescription ID="1" P01ST="K1BORLOG" P02ST="Borehole general data" P03WL="1" P04WS="1" P05WS="0" P06ST="BOR"/>
            </TableStructure>
            <TableData ID="2">
              <Record P02BY="0">
                <RecordValues ID="1">
                  <RecordValue P01WS="1" P02ST="1"/>
                  <RecordValue P01WS="2" P02ST="{name}"/>
                  <RecordValue P01WS="3" P02ST="{shortname}"/>
                </RecordValues>
              </Record>
            </TableData>
          </Table>
          <Table>
            <TableStructure ID="1">
              <TableDescription ID="1" P01ST="K1GROUND" P02ST="K1GROUND" P03WL="1280" P04WS="2" P05WS="9" P06ST=""/>
            </TableStructure>
            <TableData ID="2"/>
            <UGL_Borehole ID="3" P01WS="1">
              <UGL_LayerData ID="2">
                <UGL_Layers ID="1">
                  <xsl:for-each select="layer">
                    <UGL_Layer P01FL="{bottom}" P04ST="{text}" P05BY="1" P06ST="{unit}">
                      <UGL_Description ID="2" P01ST="no">
                        <UGL_GroundTypes ID="2"/>
                      </UGL_Description>
                      <UGL_SubLayers ID="3"/>
                    </UGL_Layer>
                  </xsl:for-each>
                </UGL_Layers>
              </UGL_LayerData>
              <UGL_SampleData ID="3">
                <UGL_Samples ID="1"/>
              </UGL_SampleData>
            </UGL_Borehole>
          </Table>
        </Tables>
      </DatabaseObject>
    </KolvexClass>
  </xsl:template>
</xsl:stylesheet>
