-- The objects of the business database that Korvale relies on, in plain T-SQL.
-- Columns that Korvale does not read are nullable or have defaults.

create table dbo.tSV_SysUpgradeTimeLog (
    anQId int identity(1, 1) primary key,
    anBuildNo int not null,
    adStartDate datetime null
)

-- One row.
create table dbo.tSV_SysParam (
    acOurCompany varchar(30) null,
    acAutoDateCtrlOnEntry char(1) not null default 'F',
    adAuthorDateIn datetime null
)

create table dbo.tTK_SetSubj (
    acSubject varchar(30) not null primary key,
    acName varchar(255) null,
    acCode varchar(20) null, -- the tax number
    anUserIns int null,
    adTimeIns datetime null,
    anUserChg int null,
    adTimeChg datetime null,
    anQId int identity(1, 1)
)

create table dbo.tSV_SetDocType (
    acDocType char(4) not null primary key,
    acName varchar(255) null,
    acWorkPlace varchar(20) null,
    acFiscalDevice varchar(20) null,
    anUserIns int null,
    adTimeIns datetime null,
    anUserChg int null,
    adTimeChg datetime null,
    anQId int identity(1, 1)
)

-- A document may have several rows.
create table dbo.tTK_MoveFiscalisation (
    acKey char(13) not null,
    anFiscalNumber int null,
    anQId int identity(1, 1)
)

create index iTK_MoveFiscalisation_acKey on dbo.tTK_MoveFiscalisation (acKey)

create table dbo.tSV_Certificates (
    anQId int identity(1, 1) primary key,
    anGroup int null,
    anGroupSub int null,
    anUserId int null, -- NULL: shared by all users
    acCertificate varbinary(max) null,
    acInfo varchar(1000) null, -- the enciphered pass phrase
    acState char(1) null
)

create table dbo.tSV_SetSkinsProgram (
    anQId int identity(1, 1) primary key,
    acName varchar(100) null,
    acVersion varchar(10) null,
    acStream varbinary(max) null,
    anLinkId int null
)

create table dbo.tSV_UserSetting (
    acUserId varchar(50) null,
    acType char(1) null,
    acKey varchar(100) null,
    acKey1 nvarchar(255) null,
    acValue nvarchar(max) null,
    anQId int identity(1, 1)
)

create table dbo.tSV_SysIndex (
    acTableName varchar(128) not null,
    acFieldSName varchar(255) null, -- the key's fields, separated by ";"
    acIxPrimary char(1) not null default 'F',
    acIxUnique char(1) not null default 'F',
    anSeqNo int not null default 0
)
GO
