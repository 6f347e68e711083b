#include "fiscal_reports/readers/origem.h"

namespace fiscal_reports {

bool FiltroDoPlano::Aceita(const Origem& origem) const {
    if (!origem.entidadeCadastrada)
        return false;
    if (!fonte_.Vazia())
        return fonte_.Aceita(origem.fonte);
    if (!plano_.isEmpty())
        return origem.tipoEntidade == 8 && origem.planoDaEntidade.Like({plano_});
    return true;
}

} // namespace fiscal_reports
