#pragma once

#include <QString>
#include <QWidget>

// What every window may use of the program's own buttons: clicked(), a
// click from code, and the caption as "text" (as on Qt's own buttons and
// labels, so one caption writer serves every control). The buttons share
// their pointer setting and their Alt access key.
namespace tav::controls {

class ButtonControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ caption WRITE setCaption)
public:
    using QWidget::QWidget;

    virtual QString caption() const = 0;
    virtual void setCaption(const QString &caption) = 0;

    // The key that clicks the button with Alt; empty for none. Each
    // button derives it from its caption by its own rule.
    QString accessKey() const { return m_accessKey; }

    int mousePointer() const { return m_mousePointer; }
    // 0 the standard pointer, 99 the pointing hand (the design's custom
    // hand cursor), other values the standard pointer.
    void setMousePointer(int pointer);

public slots:
    // A click from code, as the user's would give it (without its sound);
    // nothing when disabled.
    void click()
    {
        if (isEnabled())
            emit clicked();
    }

signals:
    void clicked();

protected:
    // Gives up the old key's Alt shortcut and takes the new one's.
    void setAccessKey(const QString &key);
    // After a click by the access key, when the button still exists.
    virtual void afterShortcutClick() {}

    bool event(QEvent *event) override;

private:
    QString m_accessKey;
    int m_shortcutId = 0;
    int m_mousePointer = 0;
};

} // namespace tav::controls
