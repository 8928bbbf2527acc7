<?xml version="1.0" encoding="UTF-8"?>
<!-- The description of a sub-layer of the standard "Geotechnical soil description": its depth
     ("At 2.40 m: " or "2.40 - 2.80 m: "), then the ground types as in the main-layer sheet
     (K1GROUND_MAIN.xsl), whose templates this sheet repeats: a sheet reads no other file. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="text" encoding="UTF-8"/>

  <xsl:template match="/SUBLAYER">
    <xsl:variable name="depth">
      <xsl:choose>
        <xsl:when test="@At"><xsl:value-of select="concat('at ', @At, ' ', @Unit, ': ')"/></xsl:when>
        <xsl:when test="@From and @To"><xsl:value-of select="concat(@From, ' - ', @To, ' ', @Unit, ': ')"/></xsl:when>
        <xsl:when test="@From"><xsl:value-of select="concat('from ', @From, ' ', @Unit, ': ')"/></xsl:when>
        <xsl:when test="@To"><xsl:value-of select="concat('to ', @To, ' ', @Unit, ': ')"/></xsl:when>
      </xsl:choose>
    </xsl:variable>
    <xsl:variable name="text">
      <xsl:for-each select="INTERBEDDING/GROUNDTYPE">
        <xsl:if test="position() &gt; 1">; </xsl:if>
        <xsl:call-template name="groundtype"/>
      </xsl:for-each>
    </xsl:variable>
    <xsl:call-template name="capital">
      <xsl:with-param name="text" select="$depth"/>
    </xsl:call-template>
    <xsl:call-template name="capital">
      <xsl:with-param name="text" select="normalize-space($text)"/>
    </xsl:call-template>
  </xsl:template>

  <!-- One ground type, in the context of its GROUNDTYPE element. -->
  <xsl:template name="groundtype">
    <xsl:variable name="name">
      <xsl:call-template name="values"><xsl:with-param name="property" select="PROPERTY[@ID='4']"/></xsl:call-template>
      <xsl:text> </xsl:text>
      <xsl:call-template name="values"><xsl:with-param name="property" select="PROPERTY[@ID='3']"/></xsl:call-template>
      <xsl:text> </xsl:text>
      <xsl:call-template name="values"><xsl:with-param name="property" select="PROPERTY[@ID='2']"/></xsl:call-template>
      <xsl:text> </xsl:text>
      <xsl:call-template name="values"><xsl:with-param name="property" select="PROPERTY[@ID='1']"/></xsl:call-template>
    </xsl:variable>
    <xsl:variable name="moisture">
      <xsl:call-template name="values"><xsl:with-param name="property" select="PROPERTY[@ID='5']"/></xsl:call-template>
    </xsl:variable>
    <xsl:variable name="remarks">
      <xsl:call-template name="values"><xsl:with-param name="property" select="PROPERTY[@ID='6']"/></xsl:call-template>
    </xsl:variable>
    <xsl:value-of select="normalize-space($name)"/>
    <xsl:if test="normalize-space($moisture) != ''">
      <xsl:value-of select="concat(', ', normalize-space($moisture))"/>
    </xsl:if>
    <xsl:if test="normalize-space($remarks) != ''">
      <xsl:text>. </xsl:text>
      <xsl:call-template name="capital">
        <xsl:with-param name="text" select="normalize-space($remarks)"/>
      </xsl:call-template>
    </xsl:if>
  </xsl:template>

  <!-- The contents of one property: an enumeration joined by ", ". -->
  <xsl:template name="values">
    <xsl:param name="property"/>
    <xsl:for-each select="$property/CONTENT | $property/TRANSITION | $property/UNKNOWN">
      <xsl:if test="position() &gt; 1">, </xsl:if>
      <xsl:apply-templates select="."/>
    </xsl:for-each>
  </xsl:template>

  <!-- A code's text, its attributes in brackets. -->
  <xsl:template match="CONTENT">
    <xsl:value-of select="@Value"/>
    <xsl:for-each select="ATTRIBUTES">
      <xsl:text> (</xsl:text>
      <xsl:for-each select="CONTENT | TRANSITION">
        <xsl:if test="position() &gt; 1">, </xsl:if>
        <xsl:apply-templates select="."/>
      </xsl:for-each>
      <xsl:text>)</xsl:text>
    </xsl:for-each>
  </xsl:template>

  <!-- A transition "a to b", joined by the dictionary's word for "-" or "+". -->
  <xsl:template match="TRANSITION">
    <xsl:variable name="word">
      <xsl:choose>
        <xsl:when test="@Value != ''"><xsl:value-of select="@Value"/></xsl:when>
        <xsl:otherwise>to</xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:for-each select="CONTENT | TRANSITION">
      <xsl:if test="position() &gt; 1"><xsl:value-of select="concat(' ', $word, ' ')"/></xsl:if>
      <xsl:apply-templates select="."/>
    </xsl:for-each>
  </xsl:template>

  <xsl:template match="UNKNOWN"/>

  <xsl:template name="capital">
    <xsl:param name="text"/>
    <xsl:value-of select="concat(translate(substring($text, 1, 1), 'abcdefghijklmnopqrstuvwxyz',
                                           'ABCDEFGHIJKLMNOPQRSTUVWXYZ'), substring($text, 2))"/>
  </xsl:template>
</xsl:stylesheet>
