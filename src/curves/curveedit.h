#pragma once

#include "chartscale.h"

#include <QObject>
#include <QStringList>

// One session of a curve editor without widgets: the 16 values as the dots show them, the
// texts of the 16 resistance boxes and the selected point. Views draw from it and hand the
// user's gestures to it; changed() tells them to redraw.
class CurveEdit : public QObject
{
    Q_OBJECT
public:
    CurveEdit(CurveKind kind, const CurveValues &values, const CurveAxis &axis,
              QObject *parent = nullptr);

    CurveKind kind() const { return m_kind; }
    const ChartScale &scale() const { return m_scale; }
    int fullScale() const { return m_scale.fullScale(); }

    const CurveValues &values() const { return m_values; }
    int value(int p) const { return m_values[p]; }
    // The value of the selected point, as the spinner shows it.
    int currentValue() const { return m_values[m_current]; }
    int currentPoint() const { return m_current; }
    // The resistance the readout shows: "0" until a point is chosen by mouse or keys, then
    // the text of the selected point's box.
    QString ohmsShown() const { return m_chosen ? m_texts[m_current] : QStringLiteral("0"); }

    // Selecting: a dot clicked, Left and Right (wrapping).
    void select(int point);
    void selectLeft() { select((m_current + CurvePoints - 1) % CurvePoints); }
    void selectRight() { select((m_current + 1) % CurvePoints); }

    // The spinner: Up and Down stop at the ends; a set value is held inside 0 .. full scale.
    void stepUp();
    void stepDown();
    void setCurrentValue(int value);
    // Dragging the marker to a height in twips: held inside the frame, read back as a value.
    void dragTo(double yTwips);

    // Resistance boxes.
    QString resistanceText(int p) const { return m_texts[p]; }
    void setResistanceText(int p, const QString &text);
    // Only digits and Backspace reach a box.
    static bool acceptsKey(int key, const QString &text);
    // The oil editor's Backspace: a box holding fewer than two characters becomes "0". True
    // when the key was used up this way.
    bool oilBackspace(int p);
    // Leaving box p: its text becomes its number, then it is raised to box p-1 and lowered to
    // box p+1 where those would make the axis decrease.
    void resistanceFocusLost(int p);
    static int numberOf(const QString &text);
    CurveAxis axis() const;

    // Readouts of the current value: kPa and bar for oil, degrees F for temperature.
    QString kPaText() const;
    QString barText() const;
    QString fahrenheitText() const;

    // "Beyond": a curve to and from a CSV file of 16 rows of resistance and value.
    QByteArray toCsv() const;
    // The whole file is checked first; a refused file changes nothing and *why says why.
    // Data above MaxCsvBytes is refused as too large.
    bool fromCsv(const QByteArray &data, QString *why);
    static constexpr qint64 MaxCsvBytes = 64 * 1024;

signals:
    void changed();

private:
    CurveKind m_kind;
    ChartScale m_scale;
    CurveValues m_values;
    QStringList m_texts;
    int m_current = 0;
    bool m_chosen = false;
};
