#pragma once

#include "graphics/sections/TK_Section.h"
#include "graphics/sections/TK_SectionObjects.h"
#include "tests/graphics/document/TK_Graphic_fixture.h"

#include <initializer_list>

class TKClass_Graphic;

// The graphic document fixture with the project, query and section classes registered (the
// sections library's classes only while WithSections is set) and the section model installed.
// Graphic is a new document; its master section is Section.
class SectionsFixture : public GraphicFixture {
public:
    struct TVertex {
        double X;
        double Y;
    };

protected:
    void SetUp() override;
    void TearDown() override;
    void RegisterClasses() override;

    // The registries started anew, with or without the sections library's classes; the document
    // made anew too.
    void Restart(bool Sections);
    void NewGraphic();

    // A new object with the coordinates as read, transformed for the section's meridian.
    TKClass_SectionObject* AddObject(TKClass_Section& ASection, const QString& ProjectID, qint16 LocationID,
                                     double X, double Y, TSectionPositionType Type = spt_none);
    TKClass_SectionObject* AddObject(const QString& ProjectID, qint16 LocationID, double X, double Y,
                                     TSectionPositionType Type = spt_none)
    {
        return AddObject(*Section, ProjectID, LocationID, X, Y, Type);
    }
    // Free vertices of the line.
    void Line(TKClass_Section& ASection, std::initializer_list<TVertex> Vertices);
    void Line(std::initializer_list<TVertex> Vertices) { Line(*Section, Vertices); }
    // A vertex carrying the object, at its coordinates; the object becomes spt_direct.
    void DirectVertex(TKClass_Section& ASection, TKClass_SectionObject& Object);

    bool WithSections = true;
    TKOwned<TKClass_Graphic> Graphic;
    TKClass_Section* Section = nullptr;   // the master section of Graphic
};
