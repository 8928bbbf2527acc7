/*
 * Generates five TK_Kolvex subclasses from one macro, alike but for their names, and declares the
 * function that registers them under numeric class IDs.
 */
#pragma once

#include "core/model/TK_Kolvex.h"

// Stand-ins for the class-data classes of other subsystems, each with string properties 1 and 3
// (the names the foundation-analysis objects carry).
#define KOLVEX_TEST_CLASS_DATA(Name)                                                               \
    class Name : public TK_Kolvex {                                                                \
        TK_DECLARE_CLASS(Name, TK_Kolvex)                                                          \
    protected:                                                                                     \
        Name() = default;                                                                          \
        void InitProperties() override                                                             \
        {                                                                                          \
            TK_Kolvex::InitProperties();                                                           \
            InitProperty(ClassOf<TK_PropertyString>(), 1);                                         \
            InitProperty(ClassOf<TK_PropertyString>(), 3);                                         \
        }                                                                                          \
    };

// The IDs follow the order of these lines, from TestUGLBorehole with 539 to TestDynamicData with
// 897. Each class sets up the base properties before its own two, and its constructor is
// protected, so a test cannot construct one directly. The macro closes the class with its own
// semicolon, so none follows here.
KOLVEX_TEST_CLASS_DATA(TestUGLBorehole)
KOLVEX_TEST_CLASS_DATA(TestGroundMass)
KOLVEX_TEST_CLASS_DATA(TestAction)
KOLVEX_TEST_CLASS_DATA(TestAnalyseExecute)
KOLVEX_TEST_CLASS_DATA(TestDynamicData)

#undef KOLVEX_TEST_CLASS_DATA

// 539, 804, 810, 811 and 897.
void RegisterTestClassDataClasses();
