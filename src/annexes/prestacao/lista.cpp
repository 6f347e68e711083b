#include "annexes/prestacao/lista.h"

#include "annexes/frame/moldura.h"
#include "core/dm.h"
#include "platform/db/connection.h"

namespace annexes::lista {

Table Le(TDM& dm, const char* consulta, const db::Parameters& parametros, const std::vector<Field>& campos,
         void (*completa)(Row& linha)) {
    Table tabela{std::vector<Field>(campos)};
    for (const db::Row& origem : dm.Conexao().Query(consulta, parametros)) {
        Row& linha = tabela.Append();
        for (const Field& campo : campos) {
            const std::string nome = campo.name.toStdString();
            if (origem.Has(nome))
                linha.Set(campo.name, origem[nome]);
        }
        if (completa)
            completa(linha);
    }
    return tabela;
}

QString DataCurta(const QDate& data) {
    return data.isValid() ? data.toString("d/M/yyyy") : QString();
}

Table Carrega(TDM& dm, const Contexto& contexto, const Membro& membro) {
    const MesDeReferencia mes = DiasDoMes(dm.Exercicio(), contexto.mes);
    const db::Parameters parametros{
        {"entidade", contexto.entidades.Condicao(membro.colunaDaEntidade)},
        {"vinculo", membro.aliasDoVinculo ? contexto.Filtro(membro.aliasDoVinculo) : db::Condition()},
        {"inicio", contexto.inicio},
        {"fim", contexto.fim},
        {"mesInicio", mes.primeiro},
        {"mesFim", mes.ultimo},
        {"fimEmTexto", contexto.fim.toString("dd.MM.yyyy")},
        {"mes", QString("%1").arg(contexto.mes, 2, 10, QChar('0'))},
        {"ano", QString::number(dm.Exercicio())}};
    const char* consulta =
        membro.consultaAntesDe2020 && dm.Exercicio() < 2020 ? membro.consultaAntesDe2020 : membro.consulta;
    return Le(dm, consulta, parametros, membro.campos, membro.completa);
}

Relatorio Abre(TDM& dm, const Contexto& contexto, const Membro& membro, Table linhas) {
    Relatorio relatorio = AbreRelatorio(dm, contexto, membro.layout, membro.titulo);
    relatorio.Add("Linhas", std::move(linhas));
    return relatorio;
}

void Imprime(TDM& dm, const Contexto& contexto, const Membro& membro) {
    Table linhas = Carrega(dm, contexto, membro);
    if (linhas.IsEmpty() && membro.semDados == SemDados::Avisa) {
        if (membro.mensagemSemDados)
            dm.Mensagem(membro.mensagemSemDados, MessageKind::Warning, "Atenção");
        else
            AvisaSemInformacao(dm);
        return;
    }
    ImprimeRelatorio(dm, Abre(dm, contexto, membro, std::move(linhas)));
}

} // namespace annexes::lista
