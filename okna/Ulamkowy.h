// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TUlamek: one mixed number, drawn the way a pupil writes it: the whole part
// in large digits, the numerator over the denominator in small ones.

#include <QElapsedTimer>
#include <QPoint>
#include <QWidget>
#include <cstdint>

class TUlamek : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Calosc READ Calosc WRITE SetCalosc)
    Q_PROPERTY(int Licznik READ Licznik WRITE SetLicznik)
    Q_PROPERTY(int Mianownik READ Mianownik WRITE SetMianownik)

public:
    explicit TUlamek(QWidget* parent = nullptr);
    ~TUlamek() override;

    std::int32_t Calosc() const { return FCalosc; }
    std::int32_t Licznik() const { return FLicznik; }
    std::int32_t Mianownik() const { return FMianownik; }

    // Each write stores the value, asks for a repaint and rebuilds the hint,
    // also when the value is the one already held.
    void SetCalosc(std::int32_t Value);
    void SetLicznik(std::int32_t Value);
    void SetMianownik(std::int32_t Value);

    // Its digits' largest sizes times this (the practice window's scale).
    void SetSkala(qreal skala);

    // The value as one line: "6 8/16", "34/67", "2", or empty for 0.
    static QString Podpowiedz(std::int32_t calosc, std::int32_t licznik, std::int32_t mianownik);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UstawPodpowiedz();
    void nadazajZaPodpowiedzia(const QString& shown, const QString& text);

    std::int32_t FCalosc = 0;
    std::int32_t FLicznik = 0;
    std::int32_t FMianownik = 0;
    qreal m_skala = 1;

    // Where and since when Qt shows this control's hint, while it may.
    QPoint m_miejscePodpowiedzi;
    QElapsedTimer m_podpowiedzPokazana;
};
