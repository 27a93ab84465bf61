#pragma once

// Answers the modal windows that come up while a test acts. Each one is offered to the handler,
// which answers it and returns true, or returns false for a window it does not expect. A modal
// window left unanswered for a few seconds, or still up a few seconds after its answer, fails
// the running test with its name and is closed, so that the test goes on instead of waiting out
// CTest's time-out.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

class ModalAnswerer : public QObject
{
public:
    using Handler = std::function<bool(QWidget *)>;

    explicit ModalAnswerer(Handler handler, int patienceMs = 3000)
        : m_handler(std::move(handler)), m_patienceMs(patienceMs)
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::look);
        m_timer.start();
    }

    // Answers the next modal window the handler takes, then goes; meanwhile an unexpected one
    // fails the test as above.
    static void answerNext(Handler handler, int patienceMs = 3000)
    {
        (new ModalAnswerer(std::move(handler), patienceMs))->m_once = true;
    }

    // Class, object name, title and text: enough to tell which window it was.
    static QString describe(const QWidget *w)
    {
        QString d = QString::fromLatin1(w->metaObject()->className());
        if (!w->objectName().isEmpty())
            d += QStringLiteral(" \"%1\"").arg(w->objectName());
        if (!w->windowTitle().isEmpty())
            d += QStringLiteral(" titled \"%1\"").arg(w->windowTitle());
        if (const auto *box = qobject_cast<const QMessageBox *>(w))
            d += QStringLiteral(": %1").arg(box->text());
        return d;
    }

    // The windows that failed the test, in order.
    QStringList unexpected;

private:
    void look()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            m_waiting = nullptr;
            return;
        }
        // A window answered once is not offered again: it should be gone by the next look.
        if (modal != m_answered && m_handler(modal)) {
            m_answered = modal;
            m_waiting = modal;
            m_since.start();
            if (m_once) {
                m_timer.stop();
                deleteLater();
            }
            return;
        }
        if (modal != m_waiting) {
            m_waiting = modal;
            m_since.start();
            return;
        }
        if (m_since.elapsed() < m_patienceMs)
            return;
        const QString name = describe(modal);
        unexpected << name;
        m_waiting = nullptr;
        QTest::qFail(qPrintable((modal == m_answered
                                     ? QStringLiteral("modal window still up after its answer: ")
                                     : QStringLiteral("unexpected modal window: ")) +
                                name),
                     __FILE__, __LINE__);
        if (auto *box = qobject_cast<QMessageBox *>(modal); box && box->escapeButton())
            box->escapeButton()->click();
        else if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    }

    Handler m_handler;
    int m_patienceMs;
    bool m_once = false;
    QTimer m_timer;
    QElapsedTimer m_since;
    QPointer<QWidget> m_waiting;
    QPointer<QWidget> m_answered;
};
