#pragma once

#include "tests/support/KolvexUiFixture.h"

#include <QtWidgets/QWidget>

#include <memory>

// The fixture of the input-control tests: the English texts of the controls, the program's
// format and date settings reset to their English form, and a shown, active window (Form) to
// put controls on.
class KVEditTest : public TKolvexUiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A control of the class on the form, one below the other, shown.
    template <class T>
    T* Add()
    {
        auto* control = new T(Form.get());
        control->setGeometry(10, 10 + 30 * FCount++, 220, 24);
        control->show();
        return control;
    }
    // Shows the form and waits until it is the active window.
    void Activate();
    // Installs format settings with the decimal separator (and "." or "/" as date separator).
    static void UseDecimalSeparator(QChar separator);

    static QString L(const char* text) { return QString::fromUtf8(text); }

    std::unique_ptr<QWidget> Form;

private:
    int FCount = 0;
};
