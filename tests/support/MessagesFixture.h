#pragma once

#include <gtest/gtest.h>

#include <functional>

// The program's real message texts for tests. A test (or a fixture) that needs them derives from
// MessagesFixture, or calls StartTestMessages/StopTestMessages from its own SetUp/TearDown:
//
//   - a fresh stream-type registry and class registry (the object model's start), with the
//     persistent classes registered: by default only the message classes, under the ids
//     RegisterStreamClasses gives them (suites that link config pass RegisterStreamClasses);
//   - the built-in message tables loaded (LoadStringResources), so MessageText, EKolvexError and
//     GetResMessage give the real texts, and English as the user language;
//   - afterwards the solution design, the tables, both registries and any fallback texts are
//     released again, and the language index is back at 0.
//
// Executables that link the object model carry the tables, so every suite can use it; link
// kolvex_testsupport_messages.
class MessagesFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Registers the persistent classes of the test; RegisterMessageClasses by default.
    virtual void RegisterClasses();
};

void StartTestMessages(const std::function<void()>& registerClasses = {});
void StopTestMessages();
// The message classes (376, 377, 378, 440, 441, 752) and the id list (207) they use.
void RegisterMessageClasses();
