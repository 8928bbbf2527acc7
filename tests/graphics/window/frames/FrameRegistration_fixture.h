#pragma once
// Checks that the library's start step registered frames: by the key class a frame is found
// for, and by name.
#include "core/model/TK_Kolvex.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace FrameRegistrationFixture {

struct TFrameOfKey {
    const char* Key;
    TK3PropertyFrameClass Frame;
};

// An object of each key class gets its frame; each named frame is found by its class name.
inline void ExpectFramesRegistered(std::initializer_list<TFrameOfKey> Keys,
                                   std::initializer_list<TK3PropertyFrameClass> Named)
{
    for (const TFrameOfKey& row : Keys) {
        SCOPED_TRACE(row.Key);
        const TK_KolvexClass key = FindFrameKeyClass(QString::fromLatin1(row.Key));
        ASSERT_TRUE(key);
        TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot(key);
        EXPECT_EQ(FrameClassRegistry()->FindClass(object.get(), nullptr), row.Frame);
    }
    for (const TK3PropertyFrameClass frame : Named)
        EXPECT_EQ(FindFrameClassByName(frame->ClassName()), frame) << frame->Name;
}

} // namespace FrameRegistrationFixture
