#pragma once

#include "tests/support/MessagesFixture.h"

// The program's message tables with the message classes and the classes of the table layer
// registered, so that structures can be streamed and copied.
class TablesFixture : public MessagesFixture {
protected:
    void RegisterClasses() override;
};

// The registrations of TablesFixture, for tests with a fixture of their own.
void RegisterTablesTestClasses();
