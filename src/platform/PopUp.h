#pragma once

#include <QVariantMap>
#include <QWidget>

// The runtime's modal pop-up: opened over an owner window, it covers the owner
// with a dim layer (a modal one also takes all pointer input) and shows its
// content centred. It closes with optional data.
class PopUp : public QWidget
{
    Q_OBJECT
public:
    explicit PopUp(QWidget *parent = nullptr);

    void open(QWidget *owner, bool modal = true);
    void close(const QVariantMap &data = {});
    bool isOpen() const { return m_open; }

    // Where subclasses put their content.
    QWidget *panel() const { return m_panel; }

Q_SIGNALS:
    void opened();
    void closedWithData(const QVariantMap &data);

protected:
    // Where the panel lies in the pop-up: centred at its size hint by default.
    virtual QRect panelGeometry() const;
    // Runs before the content is measured and placed, for content that
    // changes with each opening.
    virtual void aboutToOpen() {}
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void place();

    QWidget *m_panel;
    bool m_open = false;
};
