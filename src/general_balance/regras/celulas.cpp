#include "general_balance/regras/celulas.h"

namespace general_balance::regras {

QString Chave(int anexo, int linha, int coluna) {
    return QString("A%1L%2C%3").arg(anexo).arg(linha).arg(coluna);
}

void Celulas::LeLinhas(int anexo, const Table& linhas, const char* campoDaLinha, const char* campoDaDescricao,
                       std::span<const ColunaDoDocumento> colunas) {
    if (!linhas.Fields().Find(QString::fromLatin1(campoDaLinha)))
        return;
    const bool comDescricao = linhas.Fields().Find(QString::fromLatin1(campoDaDescricao)).has_value();
    std::vector<ColunaDoDocumento> presentes;
    for (const ColunaDoDocumento& coluna : colunas)
        if (linhas.Fields().Find(QString::fromLatin1(coluna.campo)))
            presentes.push_back(coluna);
    for (const Row& linha : linhas) {
        for (const ColunaDoDocumento& coluna : presentes) {
            const Currency valor =
                coluna.percentual ? Currency::FromDouble(linha.Real(coluna.campo)) : linha.Money(coluna.campo);
            celulas_.try_emplace(
                Chave(anexo, linha.Int(campoDaLinha), coluna.coluna),
                Celula{valor, comDescricao ? linha.Text(campoDaDescricao) : QString(), coluna.percentual});
        }
    }
}

void Celulas::LeLinhas(int anexo, const Table& linhas) {
    static constexpr ColunaDoDocumento kPadrao[] = {{1, "LINHA_VALOR1"}, {2, "LINHA_VALOR2"}, {3, "LINHA_VALOR3"},
                                                    {4, "LINHA_VALOR4"}, {5, "LINHA_VALOR5"}, {6, "LINHA_VALOR6"},
                                                    {7, "LINHA_VALOR7"}, {8, "LINHA_VALOR8"}, {9, "LINHA_VALOR9"}};
    LeLinhas(anexo, linhas, "LINHA_NUMERO", "LINHA_DESCRICAO", kPadrao);
}

void Celulas::Soma(const QString& chave, const Table& linhas, const char* campo, const QString& descricao) {
    Currency total;
    if (linhas.Fields().Find(QString::fromLatin1(campo)))
        for (const Row& linha : linhas)
            total += linha.Money(campo);
    Define(chave, {total, descricao});
}

const Celula& Celulas::operator[](const QString& chave) const {
    static const Celula kVazia;
    const auto celula = celulas_.find(chave);
    return celula == celulas_.end() ? kVazia : celula->second;
}

} // namespace general_balance::regras
