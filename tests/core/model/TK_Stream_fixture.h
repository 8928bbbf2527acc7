#pragma once

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_Stream.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

// Message texts, a fresh stream-type registry and text mode 3 for every test; everything is
// released again afterwards.
class StreamFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// Bytes from a list of byte values.
QByteArray Bytes(std::initializer_list<int> values);
// The bytes a writer produces.
QByteArray Written(const std::function<void(TSWriter&)>& write, qsizetype bufferSize = TSWriter::DefaultBufferSize);
// Runs a reading function over the bytes; returns how many bytes it consumed.
qint64 ReadFrom(const QByteArray& bytes, const std::function<void(TSReader&)>& read,
                qsizetype bufferSize = TSReader::DefaultBufferSize);

// Runs the function and returns the EKolvexError it raised (fails the test when none).
EKolvexError CaughtError(const std::function<void()>& action);
