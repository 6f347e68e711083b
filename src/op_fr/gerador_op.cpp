#include "op_fr/gerador_op.h"

#include "core/dm.h"
#include "core/util/text.h"
#include "op_fr/anexos/catalogo.h"
#include "op_fr/anexos/redacao.h"
#include "op_fr/entrega/destino.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "platform/files/delivery.h"
#include "platform/values/scaled.h"

#include <QDir>

namespace op_fr {
namespace {

constexpr int kTipoOrcamentoPrograma = 4;
constexpr int kConsolidado = 0;

QMap<int, std::optional<QString>> CarregaNotas(db::Connection& conexao) {
    QMap<int, std::optional<QString>> notas;
    for (const db::Row& row : conexao.Query("SELECT XML, NOTA FROM TCEMS_NOTA_EXPL"))
        notas[row.Int("XML")] = row.Text("NOTA");
    return notas;
}

} // namespace

// One run, on one reading of the budget.
class GeradorOP::Execucao {
public:
    Execucao(GeradorOP& gerador, const Delivery& entrega, QString arquivoAnual, Acompanhamento& acompanhamento)
        : gerador_(gerador),
          acompanhamento_(acompanhamento),
          entrega_(entrega),
          arquivoAnual_(std::move(arquivoAnual)),
          orcamento_(Orcamento::Carrega(gerador.dm_.Conexao())),
          notas_(CarregaNotas(gerador.dm_.Conexao())) {
        InformaProgresso();
    }

    void GeraArquivo() {
        std::vector<Anexo> arquivo;
        for (const AnexoDoCatalogo& anexo : AnexosConsolidados()) {
            Escreve(anexo, kConsolidado, arquivo);
            ConcluiParte();
        }
        gerador_.Salva(arquivo, entrega_.Path(arquivoAnual_));
    }

    void GeraArquivoPorUG() {
        QList<UnidadeGestora> unidades = orcamento_.unidades.values();
        unidades.removeIf([](const UnidadeGestora& unidade) { return !unidade.codigoTce; });
        for (int posicao = 1; const UnidadeGestora& unidade : unidades) {
            GeraArquivoDaUnidade(unidade, QString("%1 de %2").arg(posicao++).arg(unidades.size()));
            ConcluiParte();
        }
    }

private:
    void GeraArquivoDaUnidade(const UnidadeGestora& unidade, const QString& posicao) {
        const QString nome = unidade.codigoTce->trimmed() + ".XML";
        if (!ReservaNome(nome, unidade))
            return;
        std::vector<Anexo> arquivo;
        for (const AnexoDoCatalogo& anexo : AnexosDaUnidade()) {
            acompanhamento_.AtualizaRotulo(
                QString("Gerando Anexo %1 - UG %2 %3 (%4)")
                    .arg(QString::number(anexo.numero), *unidade.codigoTce, unidade.nome, posicao));
            Escreve(anexo, unidade.empresa, arquivo);
        }
        gerador_.Salva(arquivo, entrega_.Path(nome));
    }

    // False when the unit's court code cannot name a file. Names are compared as Windows does, in any case.
    bool ReservaNome(const QString& nome, const UnidadeGestora& unidade) {
        const AnexoDoCatalogo& anexo = AnexosDaUnidade().front();
        const QString codigo = QString("O \"Código local TCE\" \"%1\" da entidade %2 - %3")
                                   .arg(*unidade.codigoTce, QString::number(unidade.empresa), unidade.nome);
        if (!EhNomeSimplesDeArquivo(nome) || nome.compare(arquivoAnual_, Qt::CaseInsensitive) == 0) {
            AdicionaErro(anexo, "Código local TCE inválido",
                         codigo + " não serve como nome de arquivo. O arquivo dessa entidade não foi gerado.");
            acompanhamento_.AtualizaStatus(anexo.numero, unidade.empresa, Situacao::ComErros);
            return false;
        }
        if (nomesUsados_.contains(nome, Qt::CaseInsensitive))
            AdicionaErro(anexo, "Código local TCE repetido",
                         codigo + " já foi usado por outra entidade, cujo arquivo foi substituído.");
        nomesUsados_ << nome;
        return true;
    }

    void Escreve(const AnexoDoCatalogo& anexo, int empresa, std::vector<Anexo>& arquivo) {
        const CabecalhoDoAnexo cabecalho{.numero = anexo.numero,
                                         .descricao = anexo.Descricao(),
                                         .tipo = kTipoOrcamentoPrograma,
                                         .notaExplicativa = notas_[anexo.numero]};
        acompanhamento_.AtualizaStatus(anexo.numero, empresa, Situacao::Gerando);
        const std::size_t anteriores = arquivo.size();
        try {
            anexo.escreve({
                .conexao = gerador_.dm_.Conexao(),
                .exercicio = gerador_.dm_.Exercicio(),
                .orcamento = orcamento_,
                .empresa = empresa,
                .acompanhamento = acompanhamento_,
                .NovoAnexo = [&]() -> Anexo& { return arquivo.emplace_back(cabecalho); },
                .AdicionaErro = std::bind_front(&Execucao::AdicionaErro, this, anexo),
            });
        } catch (const NumericOverflow& estouro) {
            throw estouro.At(OndeEstourou(anexo, empresa, arquivo.size() > anteriores ? &arquivo.back() : nullptr));
        }
        // An error in one unit's annex also marks that annex of the units after it.
        const bool comErros = std::ranges::count(gerador_.erros_, anexo.numero, &Erro::anexo) > 0;
        acompanhamento_.AtualizaStatus(anexo.numero, empresa, comErros ? Situacao::ComErros : Situacao::SemErros);
    }

    // The line that was being computed: the one after the last that the annex holds.
    static QString OndeEstourou(const AnexoDoCatalogo& anexo, int empresa, const Anexo* escrito) {
        std::size_t linhas = 0;
        for (const lrf::Grupo& grupo : escrito ? escrito->Grupos() : std::vector<lrf::Grupo>())
            linhas += grupo.linhas.size();
        const QString daEntidade = empresa == kConsolidado ? QString() : QString(" da entidade %1").arg(empresa);
        return QString("Anexo %1 (%2)%3, linha %4.").arg(anexo.numero).arg(anexo.nome, daEntidade).arg(linhas + 1);
    }

    void AdicionaErro(const AnexoDoCatalogo& anexo, const QString& titulo, const QString& mensagem) {
        gerador_.erros_.push_back({anexo.numero, anexo.nome, titulo, mensagem});
    }

    void ConcluiParte() {
        ++partesFeitas_;
        InformaProgresso();
    }

    void InformaProgresso() {
        const auto partes = std::ssize(AnexosConsolidados()) + orcamento_.unidades.size();
        acompanhamento_.ProgressoTotal(static_cast<int>(partes), partesFeitas_);
    }

    GeradorOP& gerador_;
    Acompanhamento& acompanhamento_;
    const Delivery& entrega_;
    const QString arquivoAnual_;
    const Orcamento orcamento_;
    const QMap<int, std::optional<QString>> notas_;
    QStringList nomesUsados_;
    int partesFeitas_ = 0;
};

void GeradorOP::ValidaCodigoLocalTCE() const {
    QString semCodigo;
    for (const UnidadeGestora& unidade : CarregaUnidades(dm_.Conexao())) {
        if (EmBranco(unidade.codigoTce.value_or("")))
            semCodigo += QString("%1 - %2\n").arg(unidade.empresa).arg(unidade.nome);
    }
    if (!semCodigo.isEmpty())
        throw Error("Existem entidades que estão sem o \"Código local TCE\" preenchido. "
                    "Verifique o cadastro das entidades abaixo antes de gerar os arquivos:\n\n" +
                    semCodigo);
}

void GeradorOP::GeraArquivos(const QString& caminho, Acompanhamento& acompanhamento) {
    erros_.clear();
    const QFileInfo arquivoAnual(ArquivoPrincipal(caminho, "OpAnual.XML"));
    Deliver(arquivoAnual.path(), [&](const Delivery& entrega) {
        Execucao execucao(*this, entrega, arquivoAnual.fileName(), acompanhamento);
        execucao.GeraArquivo();
        execucao.GeraArquivoPorUG();
    });
}

} // namespace op_fr
