// The error log of the last run, with the problem and the solution of the current entry.
#pragma once

#include <QWidget>

#include <functional>

class QPlainTextEdit;
class TableModel;

namespace ui {
class TZUVADBGridConsulta;
}

namespace sicom {

class LogErros;

class PaginaDeErros : public QWidget {
    Q_OBJECT

public:
    explicit PaginaDeErros(std::function<void()> imprime, QWidget* parent = nullptr);

    void Mostra(const LogErros& log);
    void VaiAoPrimeiro();

private:
    void MostraDetalhe();

    TableModel* erros_;
    ui::TZUVADBGridConsulta* grade_;
    QPlainTextEdit* problema_;
    QPlainTextEdit* solucao_;
};

} // namespace sicom
