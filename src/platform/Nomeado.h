#pragma once
#include <QString>

namespace plat {

// Gives a control the name its handlers and the tests find it by, inline where it is made.
template <typename T>
T* nomeado(T* w, const QString& nome)
{
    w->setObjectName(nome);
    return w;
}

template <typename T>
T* nomeado(T* w, const char* nome)
{
    return nomeado(w, QString::fromLatin1(nome));
}

} // namespace plat
