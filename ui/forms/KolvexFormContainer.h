#pragma once

#include <QtWidgets/QStackedWidget>

// The form container of a main window: shows one form at a time, filling the container or
// centred in it, and keeps every form it showed (each on a page of its own that goes away with
// its form). Transition effects are plain switches here.
class TKolvexFormContainer : public QStackedWidget {
    Q_OBJECT
public:
    explicit TKolvexFormContainer(QWidget* parent = nullptr);

    // Puts the form on its page (made on first use; the fill mode is updated), makes that page
    // current and shows the form.
    void ShowForm(QWidget* form, bool fill);
    // The form of the current page; null when none.
    QWidget* CurrentForm() const;
    // Whether the form has a page here.
    bool HoldsForm(const QWidget* form) const;
};
