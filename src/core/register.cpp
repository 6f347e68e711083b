#include "core/register.h"

#include "core/dm.h"
#include "platform/db/connection.h"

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

Cadastro::Cadastro(TDM& dm, SaveTarget destino, TextosDoCadastro textos)
    : dm_(dm), destino_(std::move(destino)), textos_(std::move(textos)) {}

void Cadastro::Confere(const Row& linha, std::optional<int> alterada) const {
    Valida(linha);
    if (textos_.chaveRepetida.isEmpty() || destino_.key.isEmpty())
        return;
    // The row as stored, which a refused save may have left pending with other values.
    std::optional<Row> gravada;
    if (alterada && !linhas_.Edits().IsNew(*alterada)) {
        gravada = linhas_.Rows()[*alterada];
        for (const RowChange& pendente : linhas_.Edits().Changes()) {
            if (pendente.index == *alterada)
                gravada = pendente.before;
        }
    }
    const auto mesmaChave = [&](const Row& outra) {
        return std::ranges::all_of(destino_.key, [&](const QString& campo) {
            return outra.Text(campo).trimmed() == linha.Text(campo).trimmed();
        });
    };
    if (gravada && mesmaChave(*gravada))
        return;
    db::Condition mesmaNoBanco;
    for (const QString& campo : destino_.key)
        mesmaNoBanco &= db::Condition(db::Sql::Name(campo) + " = " + db::Sql::Bound(linha[campo]));
    const bool repetida =
        dm_.Conexao().Exists(db::Sql("SELECT 1 FROM ") + db::Sql::Name(destino_.table) + " WHERE " + mesmaNoBanco);
    Exige(!repetida, destino_.key.front(), textos_.chaveRepetida);
}

std::optional<Row> Cadastro::Grava(int linha) {
    if (!Aplica(textos_.falhaAoGravar))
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
        if (textos_.avisaListaVazia)
            dm_.Mensagem(textos_.semRegistros, MessageKind::Warning, textos_.titulo);
        else
            dm_.Mensagem(textos_.semRegistros, MessageKind::Information);
        return false;
    }
    if (!dm_.Pergunta({.text = textos_.pergunta, .title = textos_.titulo, .defaultAnswer = false}))
        return false;

    linhas_.Remove(*linha);
    const bool excluida = Aplica(textos_.falhaAoExcluir);
    try {
        Recarrega();
    } catch (const Error& erro) {
        linhas_.UndoAll();
        MostraFalha("Excluir", erro);
    }
    if (excluida && !textos_.sucesso.isEmpty())
        dm_.Mensagem(textos_.sucesso, MessageKind::Information);
    return excluida;
}

bool Cadastro::Aplica(const QString& falha) {
    try {
        linhas_.Save(dm_.Conexao(), destino_);
        return true;
    } catch (const Error& erro) {
        if (falha.isEmpty())
            dm_.TrataErroBD(erro);
        else
            dm_.Mensagem(falha, MessageKind::Error, "Erro");
        return false;
    }
}

void Cadastro::MostraFalha(const QString& operacao, const Error& erro) const {
    dm_.Mensagem(QString("Erro ao %1!!!\nErro: %2").arg(operacao, erro.Message()), MessageKind::Error);
}
