#include "verification/verificacoes_cadastro.h"

#include "core/configuration.h"
#include "core/dm.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "verification/fontes/atualiza_fontes.h"
#include "verification/regra.h"

namespace verification {

TVerificacoesCadastro::TVerificacoesCadastro(TDM& dm, QString empresa, bool utilizaPlanoPadrao)
    : dm_(dm), empresa_(std::move(empresa)), utilizaPlanoPadrao_(utilizaPlanoPadrao) {
    for (const db::Row& cliente : dm.Conexao().Query("SELECT MEXER, EST, CGC, PCASP, CORR_EXTRA FROM CADCLI")) {
        mexer_ = cliente.Text("MEXER");
        uf_ = cliente.Text("EST").toUpper();
        cgc_ = cliente.Text("CGC");
        pcasp_ = cliente.Text("PCASP");
        corrExtra_ = cliente.Text("CORR_EXTRA");
        break;
    }
}

TVerificacoesCadastro::TVerificacoesCadastro(TDM& dm)
    : TVerificacoesCadastro(dm, QString::number(dm.Cliente().empresa), dm.UsaMCASP()) {}

db::Connection& TVerificacoesCadastro::Conexao() const {
    return dm_.Conexao();
}

db::Connection& TVerificacoesCadastro::ConexaoPCASP() const {
    return dm_.ConexaoPCASP();
}

std::unique_ptr<db::Connection> TVerificacoesCadastro::AbreConexaoAnoAnterior() const {
    return dm_.AbreConexaoAnoAnterior(Exercicio() - 1);
}

int TVerificacoesCadastro::Exercicio() const {
    return static_cast<int>(LeInteiro(mexer_));
}

Cliente TVerificacoesCadastro::ParaAsRegras() const {
    return {
        .uf = uf_, .exercicio = Exercicio(), .planoPadrao = utilizaPlanoPadrao_, .especial = Videvudu_DurivuRazazOZ()};
}

bool TVerificacoesCadastro::Videvudu_DurivuRazazOZ() const {
    // The one customer whose MG rules were its own until 2017; its tax number is a setting, as it appears in CADCLI.
    const QString cliente = dm_.Config().ValorOpcional("CGC_Videvudu_DurivuRazazOZ");
    return !cliente.isEmpty() && cgc_ == cliente && Exercicio() <= 2017;
}

bool TVerificacoesCadastro::VERIFICA_GRUPO_VINCULO(const QString& x) const {
    return Verifica("VERIFICA_GRUPO_VINCULO", ParaAsRegras(), x);
}

bool TVerificacoesCadastro::VALIDA_FONRO_FR(const QString& x) const {
    return Verifica("VALIDA_FONRO_FR", ParaAsRegras(), x);
}

bool TVerificacoesCadastro::VALIDA_IDUSO_FR(const QString& x) const {
    return Verifica("VALIDA_IDUSO_FR", ParaAsRegras(), x);
}

bool TVerificacoesCadastro::VALIDA_GRUPO_FR(const QString& x) const {
    return Verifica("VALIDA_GRUPO_FR", ParaAsRegras(), x);
}

bool TVerificacoesCadastro::VALIDA_CODIGO_FR(const QString& x) const {
    return Verifica("VALIDA_CODIGO_FR", ParaAsRegras(), x);
}

bool TVerificacoesCadastro::VALIDA_FUNCAO(const QString& x) const {
    return Verifica("VALIDA_FUNCAO", ParaAsRegras(), x);
}

bool TVerificacoesCadastro::VALIDA_SUBFUNCAO(const QString& x) const {
    return Verifica("VALIDA_SUBFUNCAO", ParaAsRegras(), x);
}

bool TVerificacoesCadastro::VALIDA_FUNCAOSUBFUNCAO(const QString&, const QString&) const {
    return true;
}

bool TVerificacoesCadastro::VALIDA_FONTESTN(const QString& f) const {
    return Verifica("VALIDA_FONTESTN", ParaAsRegras(), f);
}

bool TVerificacoesCadastro::VALIDA_COMPL_FONTESTN(const QString& f) const {
    return Verifica("VALIDA_COMPL_FONTESTN", ParaAsRegras(), f);
}

QString TVerificacoesCadastro::RETORNA_LISTA_FONTE_STN() const {
    const Regra* lista = RegraDe("VALIDA_FONTESTN", ParaAsRegras());
    if (!lista || QLatin1String(lista->aceitos) == QLatin1String(kTodos))
        return {};
    QStringList codigos;
    for (const qint64 codigo : Aceitos(*lista).Todos()) {
        const QString digitos = QString::number(codigo);
        codigos << "'" + digitos.left(1) + "." + digitos.mid(1, 3) + "." + digitos.mid(4) + "'";
    }
    return codigos.join(", ");
}

} // namespace verification

namespace verification {
namespace {

// The seeding routine speaks through Messages; the object's user is the TDM's.
class MensagensDoDm : public Messages {
public:
    explicit MensagensDoDm(TDM& dm) : dm_(dm) {}
    void Show(MessageKind kind, const QString& text, const QString& title) override { dm_.Mensagem(text, kind, title); }
    bool Ask(const Question& question) override { return dm_.Pergunta(question); }

private:
    TDM& dm_;
};

} // namespace

void TVerificacoesCadastro::ATUALIZA_FONTES() {
    MensagensDoDm mensagens(dm_);
    const QString erros = fontes::AtualizaFontes({Conexao(), UF().toUpper(), Mexer(), mensagens});
    if (!erros.isEmpty())
        DefineErros(erros);
}

} // namespace verification
