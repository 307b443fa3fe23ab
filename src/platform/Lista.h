#pragma once
// Drop-down list of the pages. Filled by code it has no chosen entry until one is chosen;
// emptying it raises nothing; any choice made by code (clearing it with setListIndex(-1)
// included) raises Click at once, inside the call, as a choice by the user does.
#include <QComboBox>

namespace plat {

class Lista : public QComboBox {
    Q_OBJECT
public:
    explicit Lista(QWidget* parent = nullptr);

    // Appends an entry; newIndex() is its index, for setItemData.
    void addItem(const QString& texto);
    int newIndex() const { return m_novoIndice; }
    void removeItem(int indice);
    void clear(); // raises nothing

    int listCount() const { return count(); }
    QString list(int indice) const { return itemText(indice); }
    // Item data: the code kept beside each entry's text (0 when none was set).
    qint64 itemData(int indice) const;
    void setItemData(int indice, qint64 dado);

    // Chosen entry, -1 for none. Setting it raises Click, also to -1 and also to the same entry.
    int listIndex() const { return currentIndex(); }
    void setListIndex(int indice);
    // Text of the chosen entry, empty for none.
    QString texto() const;

    // The list is never narrower than this text or than the widest entry it has held, so a
    // chosen entry always shows whole.
    void defineTextoMaisLargo(const QString& amostra);

signals:
    void Click();
    void GotFocus();
    void LostFocus();
    void KeyPress(int& codigo);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // A press refused by the field being left (see Foco.h) opens nothing.
    void mousePressEvent(QMouseEvent* e) override;
    // The wheel chooses an entry only while the list has the focus; over another list it
    // scrolls on, as the pages' lists did, instead of choosing (and clicking) in passing.
    void wheelEvent(QWheelEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void alargaPara(const QString& texto);

    int m_novoIndice = -1;
    int m_semClique = 0; // >0 while the list changes without a choice (filling, emptying)
    // The widest text measured so far (-1 for none since the font or style changed) and the
    // list width the style gave for it.
    int m_textoMedido = -1;
    int m_larguraMedida = 0;
};

} // namespace plat
