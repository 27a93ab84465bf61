<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Archive</name>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 不是文件</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 不存在</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>%1 is not a readable archive</source>
        <translation>%1 不是可读的档案</translation>
    </message>
    <message>
        <source>%1 is a database of another program</source>
        <translation>%1 是其他程序的数据库</translation>
    </message>
    <message>
        <source>cannot bring the archive to version %1</source>
        <translation>无法将档案升级到版本 %1</translation>
    </message>
    <message>
        <source>it was made by a newer version of the tool</source>
        <translation>它由更新版本的工具创建</translation>
    </message>
    <message>
        <source>another program is writing to the archive</source>
        <translation>另一个程序正在写入档案</translation>
    </message>
    <message>
        <source>the archive is not open</source>
        <translation>档案未打开</translation>
    </message>
    <message>
        <source>the archive is open for reading only</source>
        <translation>档案以只读方式打开</translation>
    </message>
    <message>
        <source>there is no configuration %1</source>
        <translation>没有配置 %1</translation>
    </message>
    <message>
        <source>there is no unit %1</source>
        <translation>没有单元 %1</translation>
    </message>
    <message>
        <source>there is no unit named &quot;%1&quot;</source>
        <translation>没有名为“%1”的单元</translation>
    </message>
    <message>
        <source>a unit needs a name</source>
        <translation>单元需要名称</translation>
    </message>
    <message>
        <source>there is a unit named &quot;%1&quot; already</source>
        <translation>已有名为“%1”的单元</translation>
    </message>
    <message>
        <source>a unit cannot be merged into itself</source>
        <translation>单元不能合并到自身</translation>
    </message>
</context>
</TS>
