#pragma once

#include <QtWidgets/QLineEdit>

#include <functional>
#include <memory>

class TKolvexGridTextEdit;

// The text editor of the grid's in-place editors and its properties object. A grid column
// holds a properties object; the in-place editor it creates (CreateContainer) takes a copy of
// it (Assign). Specialised editors derive both classes, and the two name each other: the
// properties create their editor, the editor creates its properties.
class TKolvexGridTextEditProperties {
public:
    TKolvexGridTextEditProperties() = default;
    virtual ~TKolvexGridTextEditProperties() = default;
    TKolvexGridTextEditProperties(const TKolvexGridTextEditProperties&) = delete;
    TKolvexGridTextEditProperties& operator=(const TKolvexGridTextEditProperties&) = delete;

    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly);
    // 0: no limit.
    qint32 MaxLength() const { return FMaxLength; }
    void SetMaxLength(qint32 length);

    // Copies the text editor's properties of any properties object.
    virtual void Assign(const TKolvexGridTextEditProperties& Source);
    // A new editor of the class these properties belong to, with a copy of them.
    virtual TKolvexGridTextEdit* CreateContainer(QWidget* parent) const;

    // Changes between BeginUpdate and EndUpdate are reported once, at the last EndUpdate.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    // Runs after every change (once for an update bracket).
    std::function<void()> OnPropertiesChanged;

protected:
    void Changed();

private:
    bool FReadOnly = false;
    qint32 FMaxLength = 0;
    int FUpdateCount = 0;
    bool FChangedInUpdate = false;
};

class TKolvexGridTextEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TKolvexGridTextEdit(QWidget* parent = nullptr);
    ~TKolvexGridTextEdit() override;

    // The editor's own properties object.
    TKolvexGridTextEditProperties& Properties() const { return *FProperties; }
    // Copies the given properties into the editor's own.
    void SetProperties(const TKolvexGridTextEditProperties& properties);
    // A new properties object of the class this editor belongs to.
    virtual std::unique_ptr<TKolvexGridTextEditProperties> CreateProperties() const;

    // Set when the text was changed by the user or a program insert since the editor was
    // entered; the grid posts the value of such an editor.
    bool ModifiedAfterEnter() const { return FModifiedAfterEnter; }
    void SetModifiedAfterEnter(bool modified) { FModifiedAfterEnter = modified; }

protected:
    // Derived editors call it from their constructor with a properties object of their class.
    void ReplaceProperties(std::unique_ptr<TKolvexGridTextEditProperties> properties);
    void ApplyProperties();
    void focusInEvent(QFocusEvent* event) override;

private:
    std::unique_ptr<TKolvexGridTextEditProperties> FProperties;
    bool FModifiedAfterEnter = false;
};
