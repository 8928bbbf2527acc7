#pragma once

#include "core/model/TK_Kolvex.h"
#include "ui/frames/TK3PropertyFrame.h"

#include <QtCore/QString>

#include <span>

// The frame-class registration table: which frame class edits which model class in the whole
// program. The table is data, one row per pair in a fixed order; RegisterFrameClasses puts every
// row whose key class and frame class both exist in this run into the frame-class registry
// (FrameClassRegistry of TKolvexFrameHandler.h) and skips the others, so each subsystem's rows
// switch on when its model classes and frames exist.
//
// Neither side is known at link time here. A key is found by its name: first in the name index
// below, else in the class registry (TK_ClassRegistry.h), which holds every persistent model
// class once the libraries have registered theirs. Frame classes of this library are known by
// name; those of libraries above it, and key classes without a class id (the TKFrame_ and
// TKHint_ descriptors and runtime-only classes), come from the name index, which each widget
// library fills in its start routine.
//
// Program start: InitFrameClassRegistry (which also empties the name index), the widget
// libraries' start routines (RegisterFrameKeyClass, RegisterFrameClassName), then
// RegisterFrameClasses once; FreeFrameClassRegistry at stop.

// One row: the key class's name and the frame class's name, exactly as the classes are named.
struct TKolvexFrameRegistrationRow {
    const char* KeyName;
    const char* FrameName;
};

// The 654 rows in their fixed order.
std::span<const TKolvexFrameRegistrationRow> KolvexFrameRegistrationTable();

// The name index. Registering a name again replaces the earlier class.
void RegisterFrameKeyClass(TK_KolvexClass KeyClass);
void RegisterFrameClassName(TK3PropertyFrameClass FrameClass);
// Empties the index and allows RegisterFrameClasses again (InitFrameClassRegistry and
// FreeFrameClassRegistry call it).
void ResetFrameNameIndex();

// The key class of the name (exactly that name): the index, then the class registry; none
// when neither knows it.
TK_KolvexClass FindFrameKeyClass(const QString& Name);
// The frame class of the name: the frames of this library, then the index; none otherwise.
TK3PropertyFrameClass FindFrameClassByName(const QString& Name);

// Registers every row whose key and frame class exist; the number of rows registered. Needs
// the registry (nothing without it) and runs once per start: a second call registers nothing
// and returns 0.
int RegisterFrameClasses();
// RegisterFrameClasses has run since the last reset.
bool FrameClassesRegistered();
