#include "core/classification.h"

#include "core/audit_log.h"
#include "core/dm.h"
#include "platform/db/connection.h"
#include "platform/table/load_table.h"

Classificacao::Classificacao(TDM& dm, PaginaDeClassificacao pagina) : dm_(dm), pagina_(std::move(pagina)) {
    if (!pagina_.log.isEmpty())
        pagina_.destino.afterRow = Tce_Log(dm_, pagina_.log, pagina_.chaveDoLog);
    linhas_.SetColumns(pagina_.colunas);
}

void Classificacao::Recarrega() {
    Mostra(Le());
}

Table Classificacao::Le() const {
    return LoadTable(dm_.Conexao().Query(pagina_.consulta));
}

void Classificacao::Mostra(Table linhas) {
    linhas_.Reset(std::move(linhas));
    carregada_ = true;
}

void Classificacao::Recarrega(db::Sql consulta) {
    pagina_.consulta = std::move(consulta);
    Recarrega();
}

bool Classificacao::Grava(int linha) {
    if (!linhas_.Edits().IsChanged(linha))
        return true;
    Confere(linha);
    for (const RowChange& pendente : linhas_.Edits().Changes()) {
        if (pendente.index != linha)
            Confere(pendente.index);
    }
    const Row gravada = linhas_.Rows()[linha];
    try {
        linhas_.Save(dm_.Conexao(), pagina_.destino);
    } catch (const Error& erro) {
        linhas_.UndoAll();
        dm_.TrataErroBD(erro);
        return false;
    }
    if (pagina_.depois && pagina_.depois(dm_.Conexao(), gravada))
        Recarrega();
    return true;
}

void Classificacao::Confere(int linha) {
    try {
        if (pagina_.ajusta) {
            Row ajustada = linhas_.Rows()[linha];
            pagina_.ajusta(ajustada);
            for (const Field& campo : ajustada.Fields()) {
                if (ajustada[campo.name] != linhas_.Rows()[linha][campo.name])
                    linhas_.Set(linha, campo.name, ajustada[campo.name]);
            }
        }
        if (pagina_.confere)
            pagina_.confere(dm_.Conexao(), linhas_.Rows()[linha]);
    } catch (const CampoRecusado& recusa) {
        if (!pagina_.guardaORecusado)
            linhas_.Undo(linha);
        throw LinhaRecusada(recusa, linha);
    }
}

bool Classificacao::Classifica(int linha, const NamedValues& valores) {
    linhas_.Set(linha, valores);
    return Grava(linha);
}
