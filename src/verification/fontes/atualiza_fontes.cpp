#include "verification/fontes/atualiza_fontes.h"

#include "platform/base/messages.h"
#include "platform/db/connection.h"
#include "verification/fontes/blocos.h"

namespace verification::fontes {
namespace {

int Exercicio(const QString& mexer) {
    const qint64 ano = Inteiro(mexer);
    if (!std::in_range<int>(ano))
        throw Error(QString("'%1' não é um exercício.").arg(mexer));
    return static_cast<int>(ano);
}

bool Serve(const Bloco& bloco, const Contexto& contexto, int ano) {
    return (!bloco.uf || contexto.uf == bloco.uf) && bloco.exercicios.Contem(ano);
}

void Roda(const Bloco& bloco, Execucao& execucao) {
    if (bloco.peculiar)
        bloco.peculiar(execucao);
    for (const Passo& passo : bloco.passos) {
        if (!passo.exercicios.Contem(execucao.ano))
            continue;
        switch (passo.tipo) {
        case Passo::Tipo::Teste:
            if (!execucao.Falta(passo.marcador))
                return;
            break;
        case Passo::Tipo::Acao: passo.gerador(execucao, passo); break;
        case Passo::Tipo::Lista:
            if (execucao.Falta(passo.marcador))
                execucao.Grava(passo);
            break;
        }
    }
}

} // namespace

Contexto ContextoDoCliente(db::Connection& conexao, Messages& mensagens) {
    db::Rows rows = conexao.Query("SELECT MEXER, EST FROM CADCLI");
    const db::Row* cliente = rows.Next();
    if (!cliente)
        throw Error("O cadastro do cliente (CADCLI) está vazio.");
    return {conexao, cliente->Text("EST").trimmed().toUpper(), cliente->Text("MEXER").trimmed(), mensagens};
}

QString AtualizaFontes(const Contexto& contexto) {
    QString erros;
    const auto mostra = [&](const QString& texto) {
        erros = texto;
        contexto.mensagens.Show(MessageKind::Error, texto, {});
    };
    try {
        const int ano = Exercicio(contexto.mexer);
        Gravador gravador(contexto.conexao, erros);
        for (const Bloco& bloco : Blocos()) {
            if (!Serve(bloco, contexto, ano))
                continue;
            try {
                const Listas listas(bloco.arquivo);
                Execucao execucao{contexto.conexao, ano, listas, gravador, contexto.mensagens};
                Roda(bloco, execucao);
            } catch (const Error& erro) {
                if (!bloco.mensagem)
                    throw;
                mostra(QString(bloco.mensagem).replace("%1", contexto.mexer) + erro.Message());
            }
        }
    } catch (const Error& erro) {
        mostra("Atualizando Fontes \rErro: " + erro.Message());
    }
    return erros;
}

} // namespace verification::fontes
