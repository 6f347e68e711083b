// The check boxes of the monthly files, all checked at first.
#pragma once

#include <QWidget>

#include <vector>

class QCheckBox;

namespace sicom {

class EscolhaDeArquivos : public QWidget {
    Q_OBJECT

public:
    explicit EscolhaDeArquivos(QWidget* parent = nullptr);

    // The codes of the files that are checked.
    QStringList Escolhidos() const;

private:
    QWidget* NovasCaixas();
    void MarcaTodos(bool marcado);

    std::vector<QCheckBox*> caixas_; // Each is named by its file's code.
};

} // namespace sicom
