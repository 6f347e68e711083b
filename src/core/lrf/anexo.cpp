#include "core/lrf/anexo.h"

namespace lrf {

const char* NomeDaTag(Tag tag) {
    switch (tag) {
    case Tag::Descricao: return "descricao";
    case Tag::Coluna: return "coluna";
    case Tag::ColunaDado: return "colunaDado";
    case Tag::Funcao: return "funcao";
    case Tag::Subfuncao: return "subfuncao";
    case Tag::Detalhe: return "detalhe";
    }
    return "";
}

void Anexo::NovoGrupo(Tag tag) {
    const int numero = static_cast<int>(grupos_.size()) + 1;
    grupos_.push_back({numero, QString("Grupo %1").arg(numero), {}});
    tagDosValores_ = tag;
}

void Anexo::NovoGrupo(int numero, const QString& descricao, Tag tag) {
    grupos_.push_back({numero, descricao, {}});
    tagDosValores_ = tag;
}

void Anexo::AcrescentaValores(Linha& linha, const QStringList& valores) const {
    for (const QString& valor : valores)
        linha.celulas.push_back({tagDosValores_, valor});
}

void Anexo::CriaLinha(int numero, const QString& descricao, const QStringList& valores) {
    Linha linha{numero, {}};
    if (!descricao.trimmed().isEmpty())
        linha.celulas.push_back({Tag::Descricao, descricao});
    AcrescentaValores(linha, valores);
    Acrescenta(std::move(linha));
}

void Anexo::CriaLinhaFuncional(const QString& funcao, const QString& subfuncao, const QString& detalhe,
                               const QStringList& valores) {
    Linha linha{
        std::nullopt,
        {{Tag::Funcao, funcao.trimmed()}, {Tag::Subfuncao, subfuncao.trimmed()}, {Tag::Detalhe, detalhe.trimmed()}}};
    AcrescentaValores(linha, valores);
    Acrescenta(std::move(linha));
}

void Anexo::CriaLinha(int numero, std::vector<Celula> celulas) {
    Acrescenta({numero, std::move(celulas)});
}

void Anexo::CriaLinha(std::vector<Celula> celulas) {
    Acrescenta({std::nullopt, std::move(celulas)});
}

void Anexo::CriaLinha(const QString& numeroDigitado, std::vector<Celula> celulas) {
    Acrescenta({std::nullopt, std::move(celulas), numeroDigitado});
}

} // namespace lrf
