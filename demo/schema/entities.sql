-- The client, its entities and units, and the suite's own settings.

-- Which edition of the suite's table definitions this database has; one row.
CREATE TABLE VERSAO (
    NROSCRIPT INTEGER
);

-- The municipality that licenses the suite; one row.
CREATE TABLE CADCLI (
    MEXER          VARCHAR(4),
    EST            VARCHAR(2),
    CGC            VARCHAR(20),
    PCASP          VARCHAR(1),
    CORR_EXTRA     VARCHAR(1),
    EMPRESA        INTEGER,
    CLNT1          VARCHAR(35),
    ENDERE         VARCHAR(100),
    RODAPE         VARCHAR(255),
    HABITANTES     INTEGER,
    ADP_TIPOBALANC VARCHAR(1),
    ANO            VARCHAR(4),
    PRE            VARCHAR(60),
    PREN           VARCHAR(60),
    CON            VARCHAR(60),
    CONN           VARCHAR(60),
    CID            VARCHAR(40),
    NIVEL_RECEITA  INTEGER,
    DATAHORAREL    VARCHAR(1),
    FONTE_REL      VARCHAR(100),
    PORTARIA_REL   VARCHAR(100),
    COD_MUNIC      INTEGER,
    UNIQUE (CGC)
);

-- The coat of arms for report headers; one row.
CREATE TABLE LOGO (
    LOGO   BLOB SUB_TYPE BINARY,
    MOSTRA VARCHAR(1)
);

-- The suite's switches, by module.
CREATE TABLE CONFIG_ZUVA (
    MODULO    VARCHAR(30) NOT NULL,
    PARAMETRO VARCHAR(80) NOT NULL,
    VALOR     VARCHAR(255),
    TIPO      VARCHAR(20),
    DESCRICAO VARCHAR(255),
    PRIMARY KEY (MODULO, PARAMETRO)
);

-- What a user may open; the user's code is stored enciphered.
CREATE TABLE PERMISSAO (
    CODIGO VARCHAR(100) NOT NULL,
    OPCAO  VARCHAR(20) NOT NULL,
    MODULO VARCHAR(20) NOT NULL,
    PRIMARY KEY (CODIGO, MODULO, OPCAO)
);

-- Entities that keep their own books: prefecture, council, funds.
CREATE TABLE TABEMPRESA (
    EMPRESA               INTEGER NOT NULL,
    NOME                  VARCHAR(80),
    MNOME                 VARCHAR(1),
    COD_TCE               VARCHAR(10),
    ENDERECO              VARCHAR(120),
    CGC                   VARCHAR(30),
    INCORPORADO           VARCHAR(1),
    TIPO                  INTEGER,
    NOME_AUTORID          VARCHAR(100),
    NOME_CONT             VARCHAR(100),
    NOME_TESOU            VARCHAR(100),
    NOME_ORDENA           VARCHAR(100),
    NOME_FINAN            VARCHAR(100),
    NOME_ADMIN1           VARCHAR(100),
    NOME_ADMIN2           VARCHAR(100),
    NOME_ADMIN3           VARCHAR(100),
    CPF_AUTORID           VARCHAR(14),
    CPF_CONT              VARCHAR(14),
    CPF_TESOU             VARCHAR(14),
    CPF_ORDENA            VARCHAR(14),
    CPF_FINAN             VARCHAR(14),
    CPF_ADMIN1            VARCHAR(14),
    CPF_ADMIN2            VARCHAR(14),
    CPF_ADMIN3            VARCHAR(14),
    CARGO_AUTORID         VARCHAR(60),
    CARGO_CONTADOR        VARCHAR(60),
    CARGO_TESOU           VARCHAR(60),
    CARGO_ORDENA          VARCHAR(60),
    CARGO_FINAN           VARCHAR(60),
    CARGO_ADMIN1          VARCHAR(60),
    CARGO_ADMIN2          VARCHAR(60),
    CARGO_ADMIN3          VARCHAR(60),
    CODAUDESP             INTEGER,
    DATA_EXT              DATE,
    TIPO_TCE2             VARCHAR(2),
    CODLO_TCE             VARCHAR(10),
    INCORPORADO_DETALHADO VARCHAR(1),
    ADM                   VARCHAR(1),
    TRAVA                 DATE,
    TRAVADIARIO           DATE,
    TIPO_PLANO_PREV       VARCHAR(1),
    TIPO_TCE              INTEGER,
    LINK_PORTALTRANSP     VARCHAR(100),
    BAIRRO                VARCHAR(30),
    CEP                   VARCHAR(8),
    FONE                  VARCHAR(15),
    CODIF                 INTEGER,
    PRIMARY KEY (EMPRESA)
);

-- Named groups of entities that report together.
CREATE TABLE TABEMPGRUPO (
    GRUPO     INTEGER NOT NULL,
    DESCRICAO VARCHAR(60),
    PRIMARY KEY (GRUPO)
);

-- Which entities make up each group.
CREATE TABLE TABEMPREL (
    GRUPO   INTEGER NOT NULL,
    EMPRESA INTEGER NOT NULL,
    PRIMARY KEY (GRUPO, EMPRESA)
);

-- Branches of government.
CREATE TABLE TABPODER (
    PODER VARCHAR(2) NOT NULL,
    NOME  VARCHAR(60),
    PRIMARY KEY (PODER)
);

-- Bodies within a branch.
CREATE TABLE TABORGAO (
    PODER VARCHAR(2) NOT NULL,
    ORGAO VARCHAR(3) NOT NULL,
    NOME  VARCHAR(60),
    PRIMARY KEY (PODER, ORGAO)
);

-- Budget units; a unit belongs to whichever entities have sheets in it.
CREATE TABLE TABUNIDADE (
    PODER     VARCHAR(2),
    ORGAO     VARCHAR(3),
    UNIDADE   VARCHAR(2),
    CODLO     VARCHAR(8) NOT NULL,
    NOME      VARCHAR(60),
    CODTCE    VARCHAR(20),
    CODAUDESP INTEGER,
    PRIMARY KEY (CODLO),
    UNIQUE (PODER, ORGAO, UNIDADE)
);

-- Terms of office of managers, accountants and controllers.
CREATE TABLE RESPONSAVEIS (
    EMPRESA            INTEGER NOT NULL,
    NOME               VARCHAR(60),
    CARGO              VARCHAR(50),
    TIPO_RESP          VARCHAR(30),
    RG                 VARCHAR(14),
    ORGAO_EXP          VARCHAR(10),
    CPF                VARCHAR(14),
    ENDERECO           VARCHAR(50),
    NUMERO             VARCHAR(4),
    BAIRRO             VARCHAR(30),
    MUNICIPIO          VARCHAR(60),
    ESTADO             VARCHAR(2),
    CEP                VARCHAR(8),
    FONE               VARCHAR(8),
    EMAIL              VARCHAR(50),
    DATA_INICIO        DATE,
    DATA_FIM           DATE,
    CODIGO             INTEGER NOT NULL,
    COMPLEMENTO        VARCHAR(50),
    DDDFONE            VARCHAR(2),
    FILIACAO           VARCHAR(40),
    ATIVO              VARCHAR(1),
    MATRICULA          VARCHAR(30),
    TIPO_RELAT         VARCHAR(30),
    CRC                VARCHAR(20),
    UF_CRC             VARCHAR(2),
    PROVIMENTO         VARCHAR(20),
    DATA_ALTERA        DATE,
    CNPJ_EMPRESA_TERC  VARCHAR(18),
    RAZAO_EMPRESA_TERC VARCHAR(80),
    ESCOLARIDADE       INTEGER,
    OAB                VARCHAR(15),
    UFOAB              VARCHAR(2),
    RESP_EMP           VARCHAR(1),
    RESP_LIQ           VARCHAR(1),
    RESP_PAG           VARCHAR(1),
    NATO_NOMEACAO      VARCHAR(20),
    NDOE_NOMEACAO      VARCHAR(20),
    NATO_EXONERACAO    VARCHAR(20),
    NDOE_EXONERACAO    VARCHAR(20),
    DATA_NOMEACAO      DATE,
    DATA_EXONERACAO    DATE,
    PRIMARY KEY (EMPRESA, CODIGO)
);

-- Every company or person the municipality deals with.
CREATE TABLE DESFOR (
    CODIF           INTEGER NOT NULL,
    NOME            VARCHAR(80),
    INSMF           VARCHAR(18),
    AUDESP_NUMERO   VARCHAR(20),
    INEST           VARCHAR(20),
    ENDER           VARCHAR(100),
    NUMERO          VARCHAR(10),
    COMPL           VARCHAR(50),
    BAIRRO          VARCHAR(50),
    CEPCI           VARCHAR(30),
    UF              VARCHAR(2),
    CEP             VARCHAR(10),
    TELEF           VARCHAR(20),
    EMAIL           VARCHAR(100),
    NOM_FANT        VARCHAR(50),
    AUDESP_TIPO     VARCHAR(2),
    CODTIP          VARCHAR(2),
    NOMEFOR         VARCHAR(100),
    NOMFOR_FANT     VARCHAR(100),
    ESTRANGEIRO     VARCHAR(1),
    ESTRANGEIRO_DOC VARCHAR(20),
    TIPO_EMPRESA    VARCHAR(10),
    INSCIM          VARCHAR(20),
    CARGO           VARCHAR(50),
    PRIMARY KEY (CODIF)
);
CREATE INDEX DESFOR_DOCUMENTO ON DESFOR (AUDESP_NUMERO, AUDESP_TIPO);

-- Who owns a supplier.
CREATE TABLE DESFOR_SOCIOS (
    CODIF       INTEGER NOT NULL,
    CODIF_SOCIO INTEGER NOT NULL,
    CARGOSOCIO  INTEGER,
    PRIMARY KEY (CODIF, CODIF_SOCIO)
);
