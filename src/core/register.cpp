#include "core/register.h"

#include "core/dm.h"

void Exige(bool condicao, const QString& campo, const QString& mensagem) {
    if (!condicao)
        throw CampoRecusado(campo, mensagem);
}

bool Preenchido(const Row& linha, const QString& campo) {
    return !linha.Text(campo).trimmed().isEmpty();
}

void ExigePreenchidos(const Row& linha, const std::vector<CampoObrigatorio>& campos) {
    for (const auto& [campo, mensagem] : campos)
        Exige(Preenchido(linha, campo), campo, mensagem);
}

Cadastro::Cadastro(TDM& dm, SaveTarget destino, TextosDeExclusao exclusao)
    : dm_(dm), destino_(std::move(destino)), exclusao_(std::move(exclusao)) {}

std::optional<Row> Cadastro::Grava(int linha) {
    if (!Aplica())
        return std::nullopt;
    const Row gravada = linhas_.Rows()[linha];
    Recarrega();
    return gravada;
}

std::optional<int> Cadastro::Localiza(const Row& gravada) const {
    NamedValues valores;
    for (const Field& campo : gravada.Fields()) {
        if (!destino_.readOnly.contains(campo.name, Qt::CaseInsensitive))
            valores.push_back({campo.name, gravada[campo.name]});
    }
    return linhas_.Rows().Locate(valores);
}

bool Cadastro::Exclui(std::optional<int> linha) {
    if (!linha) {
        dm_.Mensagem(exclusao_.semRegistros, MessageKind::Information);
        return false;
    }
    if (!dm_.Pergunta({.text = exclusao_.pergunta, .title = exclusao_.titulo, .defaultAnswer = false}))
        return false;

    linhas_.Remove(*linha);
    const bool excluida = Aplica();
    try {
        Recarrega();
    } catch (const Error& erro) {
        linhas_.UndoAll();
        MostraFalha("Excluir", erro);
    }
    if (excluida && !exclusao_.sucesso.isEmpty())
        dm_.Mensagem(exclusao_.sucesso, MessageKind::Information);
    return excluida;
}

bool Cadastro::Aplica() {
    try {
        linhas_.Save(dm_.Conexao(), destino_);
        return true;
    } catch (const Error& erro) {
        dm_.TrataErroBD(erro);
        return false;
    }
}

void Cadastro::MostraFalha(const QString& operacao, const Error& erro) const {
    dm_.Mensagem(QString("Erro ao %1!!!\nErro: %2").arg(operacao, erro.Message()), MessageKind::Error);
}
